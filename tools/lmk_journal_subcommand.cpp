// lmk journal: the journal files of lmk-journal, and the check of a journal before it is
// converted.
#include <cstdio>
#include <filesystem>

#include "exit_status.h"
#include "file_problem.h"
#include "journal_check.h"
#include "journal_file_commands.h"
#include "lmk_help.h"
#include "lmk_journal_terminal.h"
#include "lmk_subcommand.h"
#include "result_codes.h"
#include "standard_streams.h"
#include "terminal_text.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace journal_command {
namespace {

// Shared by the help text and the subcommand's registration.
constexpr const char* kSynopsis =
    "lmk journal unload [--range N-M | --receipt R] [--output FILE] [--port LIST | --device PATH] [--baud B]\n"
    "           [--password P | --password-file PASSFILE] [--trace FILE] [--json] [--quiet] [--yes]\n"
    "lmk journal find-receipt R [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet]\n"
    "lmk journal clear [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--yes]\n"
    "lmk journal convert JOURNAL [--output REPORT]\n"
    "lmk journal summary --folder DIR --terminal TTTT --shift SSSS --state D [--range N-M]\n"
    "lmk journal check JOURNAL [--json]\n";

// Describes every journal action, terminal and file alike, followed by the shared option sections.
std::string Help() {
  return "Использование:\n" + Indented(kSynopsis) + R"(
unload    Выгружает ЭЖ из ЛМК в el_gurnal/ текущей папки: целиком в
          TTTTSSSS.lmk, записи N-M в TTTTSSSS.prt, чек R в TTTTSSSS.NNN (как
          группа 11 окна), или в FILE (--output, не для чека). Существующий
          файл переписывается после вопроса или с --yes.
find-receipt
          Ищет чек R в ЭЖ и сообщает, где он.
clear     Очищает ЭЖ после вопроса "Очистить Электронный журнал?"; без --yes
          и без терминала ничего не делает (код 4).
convert   Преобразует полный файл ЭЖ (TTTTSSSS.lmk) в отчёт в формате Стелла:
          рядом с ЭЖ, с расширением "rep", или в REPORT. То же, что
          lmk-journal convert.
summary   Объединяет отчёты смен TTTTSSSS.rep из DIR в DIR/TTTT_lmk.rep; TTTT,
          SSSS и D - ответ ЛМК на запрос информации ЭЖ. То же, что
          lmk-journal summary.
check     Читает файл ЭЖ и ничего не пишет: нумерация записей (пропуски,
          повторы, порядок), чеки без окончания, суммы чеков против их
          товарных строк, смены, повреждённые записи (те, что convert
          превратил бы в "Bad") с номерами строк. Код 0 - всё согласовано,
          1 - есть находки. --json - один объект JSON.

При успехе convert и summary выводят в stdout записанный файл.

)" + LineOptionsHelp() + "\n" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" + ArgumentsHelp() + "\n" +
         ExitStatusHelp();
}

// The exit status of the reports' result codes, in lmk's one table.
int StatusOf(ResultCode code) { return code == kAborted ? kExitInterrupted : kExitFileError; }

// check accepts only --json and exactly one file. A file that cannot be read is reported before
// CheckJournalFile runs, and a file that fails during the check is reported through its readError.
// Both cases give kExitFileError. Otherwise the report goes to stdout as text or JSON, and the
// status is kExitDone when everything is consistent and kExitDiffers when there are findings.
int Check(const std::string& usage, const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {}, {"--json"}, error);
  if (!parsed) return UsageError(usage, error);
  if (parsed->words.size() != 1) return UsageError(usage, "check: нужен один файл ЭЖ");
  const std::filesystem::path journal = parsed->words[0];
  if (const auto problem = FileProblem(journal, FileUse::Read)) {
    PrintMessage(kLmk, "Файл не прочитан: " + journal.string() + ": " + *problem);
    return kExitFileError;
  }
  const JournalCheck check = CheckJournalFile(journal);
  if (!check.readable()) {
    PrintMessage(kLmk, check.readError);
    return kExitFileError;
  }
  const std::string text = parsed->Flag("--json") ? JournalCheckJson(check) : JournalCheckText(check);
  PrintOut(text);
  return check.consistent() ? kExitDone : kExitDiffers;
}

// The file commands get StatusOf as their code mapping, so their results fall into lmk's exit
// table. This differs from lmk-journal, which returns its raw result codes.
int Run(const std::vector<std::string>& arguments) {
  const std::string usage = UsageName(kJournalSubcommand);
  const JournalFileCommand names{usage, kLmk, StatusOf};
  if (arguments.empty()) {
    return UsageError(usage, "не указана команда: unload, find-receipt, clear, convert, summary или check");
  }
  if (arguments[0] == "unload" || arguments[0] == "find-receipt" || arguments[0] == "clear") {
    // The terminal actions receive the full arguments, with the action word included, because
    // their parser reads the action from the first word.
    return RunJournalOnTerminals(usage, arguments);
  }
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (arguments[0] == "convert") return ConvertJournal(names, rest);
  if (arguments[0] == "summary") return SummariseShifts(names, rest);
  if (arguments[0] == "check") return Check(usage, rest);
  return UsageError(usage, "неизвестная команда " + arguments[0]);
}

}  // namespace
}  // namespace journal_command

const Subcommand kJournalSubcommand{"journal", journal_command::kSynopsis,
                                    "выгружает, ищет чек, очищает ЭЖ; "
                                    "преобразует, объединяет и проверяет его файлы",
                                    journal_command::Help, journal_command::Run};

}  // namespace lmk::tools
