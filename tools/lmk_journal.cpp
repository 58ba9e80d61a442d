// lmk-journal: the journal conversion and the summary report without the window.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cp1251.h"
#include "exact_amounts.h"
#include "file_problem.h"
#include "journal_conversion.h"
#include "journal_name.h"
#include "lmk_version.h"
#include "report_texts.h"
#include "result_messages.h"
#include "shift_files.h"
#include "stop_signals.h"
#include "summary_join.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

constexpr const char* kProgram = "lmk-journal";
constexpr std::uint64_t kShiftLimit = 65535;

constexpr const char* kHelp = R"(Использование:
  lmk-journal convert JOURNAL [--output REPORT]
  lmk-journal summary --folder DIR --terminal TTTT --shift SSSS --state D
                      [--range N-M]
  lmk-journal --help | --version

convert   Преобразует полный файл ЭЖ (TTTTSSSS.lmk, как его выгружает
          программа) в отчёт в формате Стелла. Отчёт пишется рядом с ЭЖ, с
          расширением "rep" вместо прежнего, или в REPORT.
summary   Объединяет отчёты смен TTTTSSSS.rep из DIR в DIR/TTTT_lmk.rep.
          TTTT, SSSS и D - ответ ЛМК на запрос информации ЭЖ: номер
          терминала (как его даёт ЛМК), последняя закрытая смена и цифра
          состояния (не 0: последняя смена остаётся без строки закрытия).
          Объединяются смены от первого из идущих подряд отчётов перед SSSS
          до SSSS (или до SSSS-1, когда отчёта смены SSSS нет), если их не
          называет --range.

Параметр со значением пишется как --output F или --output=F; --help в
любом месте строки выводит эту справку. При успехе в stdout выводится
записанный файл и ничего больше. Сообщения выводятся в stderr в UTF-8;
когда stderr - терминал и работа длится больше секунды, рисуется индикатор
хода работы.

Код завершения - код результата программы, как в окне:
  0   успешно
  6   внутренняя ошибка
  7   операция не выполнена (файл не открыт или не создан, ошибка
      структуры, нет файлов)
  8   прервано (Ctrl-C)
  64  ошибка в командной строке
)";

void Say(const std::string& utf8Text) { PrintMessage(kProgram, utf8Text); }

// The file a message of the reports names: `lead` + name + ")".
std::optional<std::filesystem::path> FileNamed(const std::string& message, std::string_view lead) {
  if (!message.starts_with(lead) || !message.ends_with(')')) return std::nullopt;
  return std::filesystem::path(Cp1251ToUtf8(message.substr(lead.size(), message.size() - lead.size() - 1)));
}

// The outcome's message as a terminal shows it: a file the reports could not open or
// create gets the system's reason, a journal's name without its extension the journal's
// own refusal.
std::string MessageOf(const std::string& message) {
  if (const auto journal = FileNamed(message, kWrongNameText)) {
    return "Неверное имя файла ЭЖ (" + journal->string() + "): нужно расширение из трёх символов, например .lmk";
  }
  std::optional<std::string> problem;
  if (const auto file = FileNamed(message, kCannotOpenText)) {
    problem = FileProblem(*file, FileUse::Read);
  } else if (const auto created = FileNamed(message, kCannotCreateText)) {
    problem = FileProblem(*created, FileUse::Write);
  } else if (const auto summary = FileNamed(message, kSummaryCannotCreateText)) {
    problem = FileProblem(*summary, FileUse::Write);
  }
  return TerminalText(message) + (problem ? ": " + *problem : std::string());
}

// The outcome's own message, then the code's; the path on stdout when all went well.
int Finish(const Outcome& outcome, const std::filesystem::path& written) {
  if (!outcome.message.empty()) Say(MessageOf(outcome.message));
  if (outcome.code == kOk) {
    EraseProgressBar();
    std::printf("%s\n", written.c_str());
    return 0;
  }
  const auto text = ResultMessage(outcome.code);
  Say((text ? TerminalText(*text) + " " : std::string()) + "(код " + std::to_string(outcome.code) + ")");
  return outcome.code;
}

int Convert(const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--output"}, error);
  if (!parsed) return UsageError(kProgram, error);
  if (parsed->words.size() != 1) return UsageError(kProgram, "convert: нужен один файл ЭЖ");
  const std::filesystem::path journal = parsed->words[0];
  std::filesystem::path report;
  Outcome outcome = CheckJournalName(journal, report);
  if (outcome.code != kOk) return Finish(outcome, {});
  if (const auto output = parsed->Option("--output")) report = *output;
  std::error_code same;
  if (std::filesystem::equivalent(journal, report, same)) {
    return UsageError(kProgram, "отчёт записался бы поверх ЭЖ");
  }
  TerminalProgress progress;
  outcome = ConvertJournalFile(journal, report, progress);
  return Finish(outcome, report);
}

std::optional<SummaryJob> SummaryJobOf(const ToolArguments& parsed, int& lastClosed, std::string& error) {
  const auto folder = parsed.Option("--folder");
  const auto terminal = parsed.Option("--terminal");
  const auto shift = parsed.Option("--shift");
  const auto state = parsed.Option("--state");
  if (!parsed.words.empty()) error = "summary принимает только параметры";
  else if (!folder || !terminal || !shift || !state) error = "summary: нужны --folder, --terminal, --shift и --state";
  else if (!IsPlainName(*terminal)) error = "--terminal: нужно простое имя, без папок";
  else if (shift->size() > 5 || !DigitsNumber(*shift) || *DigitsNumber(*shift) > kShiftLimit) error = "--shift: нужен номер смены до 65535";
  else if (state->size() != 1) error = "--state: нужен один символ";
  if (!error.empty()) return std::nullopt;
  lastClosed = static_cast<int>(*DigitsNumber(*shift));
  return SummaryJob{*folder, *terminal, {}, (*state)[0]};
}

int Summary(const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--folder", "--terminal", "--shift", "--state", "--range"}, error);
  if (!parsed) return UsageError(kProgram, error);
  int lastClosed = 0;
  auto job = SummaryJobOf(*parsed, lastClosed, error);
  if (!job) return UsageError(kProgram, error);
  if (lastClosed == 0) return Finish({kNotDone, {}}, {});  // no shift closed yet
  std::optional<ShiftRange> range;
  if (const auto text = parsed->Option("--range")) {
    range = ParseShiftRange(*text);
    if (!range) return UsageError(kProgram, "--range: нужно N-M, 1 <= N <= M <= 65535");
  } else {
    range = FindShiftRange(job->folder, job->terminal, lastClosed);
    if (!range) return Finish({kNotDone, kNoFilesText.str()}, {});
  }
  job->range = *range;
  TerminalProgress progress;
  const Outcome outcome = JoinShiftReports(*job, progress);
  return Finish(outcome, SummaryFileName(job->folder, job->terminal));
}

int Run(const std::vector<std::string>& arguments) {
  if (AsksForHelp(arguments)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (arguments.empty()) return UsageError(kProgram, "не указана команда");
  const std::string& command = arguments[0];
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "--version") {
    std::printf("lmk-journal %s\n", kVersion);
    return 0;
  }
  if (command == "convert") return Convert(rest);
  if (command == "summary") return Summary(rest);
  return UsageError(kProgram, "неизвестная команда " + command);
}

}  // namespace
}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::CatchStopSignals();
  return lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
}
