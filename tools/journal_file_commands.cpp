/*
 * Carries out the journal's convert and summary commands for a shell. JournalFileCommand names the
 * program in usage errors and messages, and its statusOf maps failed result codes to exit
 * statuses. Each command parses its words, checks them, and runs the reports library's work with a
 * progress bar that shares an abort flag with it. Each ends in Finish, which shows the outcome's
 * message (with the system's reason when it names a file that failed), then the written path on
 * success or the code's text otherwise.
 */
#include "journal_file_commands.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cp1251.h"
#include "exact_amounts.h"
#include "file_problem.h"
#include "journal_conversion.h"
#include "journal_reports.h"
#include "texts.h"
#include "journal_name.h"
#include "report_texts.h"
#include "result_messages.h"
#include "shift_files.h"
#include "standard_streams.h"
#include "summary_join.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

// The file a message of the reports names: `lead` + name + ")".
std::optional<std::filesystem::path> FileNamed(const std::string& message, std::string_view lead) {
  // Both ends must match, and the name is what lies between them: with a 10-byte lead and a
  // 16-byte message, the name is the 5 bytes before the closing ')'.
  if (!message.starts_with(lead) || !message.ends_with(')')) return std::nullopt;
  return std::filesystem::path(Cp1251ToUtf8(message.substr(lead.size(), message.size() - lead.size() - 1)));
}

// The outcome's message as a terminal shows it: a file the reports could not open or
// create gets the system's reason, a journal's name without its extension the journal's
// own refusal.
std::string MessageOf(const std::string& message) {
  // A wrong journal name replaces the message entirely; no file check follows it.
  if (const auto journal = FileNamed(message, kWrongNameText)) {
    return "Неверное имя файла ЭЖ (" + journal->string() + "): нужно расширение из трёх символов, например .lmk";
  }
  // Stays empty when the message names no file or FileProblem finds nothing in the way, and then
  // the message is shown alone.
  std::optional<std::string> problem;
  if (const auto file = FileNamed(message, kCannotOpenText)) {
    problem = FileProblem(*file, FileUse::Read);
  } else if (const auto created = FileNamed(message, kCannotCreateText)) {
    problem = FileProblem(*created, FileUse::Write);
  } else if (const auto summary = FileNamed(message, kSummaryCannotCreateText)) {
    problem = FileProblem(*summary, FileUse::Write);
  }
  // A found reason follows the message after a colon.
  return TerminalText(message) + (problem ? ": " + *problem : std::string());
}

// The outcome's own message, then the code's; the path on stdout when all went well.
int Finish(const JournalFileCommand& names, const Outcome& outcome, const std::filesystem::path& written) {
  // An outcome can carry its own message whatever its code, so the message is printed before the
  // code is looked at.
  if (!outcome.message.empty()) PrintMessage(names.messages, MessageOf(outcome.message));
  if (outcome.code == kOk) {
    EraseProgressBar();
    PrintOut(written.string() + "\n");
    return 0;
  }
  const auto text = ResultMessage(outcome.code);
  PrintMessage(names.messages,
               (text ? TerminalText(*text) + " " : std::string()) + "(код " + std::to_string(CodeNumber(outcome.code)) + ")");
  // Success is always 0; each failure's status comes from names.statusOf, so each program maps
  // codes its own way.
  return names.statusOf(outcome.code);
}

}  // namespace

int ConvertJournal(const JournalFileCommand& names, const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--output"}, error);
  if (!parsed) return UsageError(names.usage, error);
  if (parsed->words.size() != 1) return UsageError(names.usage, "convert: нужен один файл ЭЖ");
  const std::filesystem::path journal = parsed->words[0];
  std::filesystem::path report;
  // CheckJournalName both refuses a bad name and sets `report`, which --output then overrides.
  Outcome outcome = CheckJournalName(journal, report);
  if (outcome.code != kOk) return Finish(names, outcome, {});
  if (const auto output = parsed->Option("--output")) report = *output;
  std::error_code same;
  if (std::filesystem::equivalent(journal, report, same)) {
    return UsageError(names.usage, "отчёт записался бы поверх ЭЖ");
  }
  int abortFlag = 0;
  TerminalBarProgress progress(abortFlag);
  outcome = ConvertJournal(journal, report, progress, abortFlag);
  // Finish prints `report` on success, the --output path when one was given.
  return Finish(names, outcome, report);
}

namespace {

// Fills a SummaryJob with an empty range and returns the closed shift number through lastClosed;
// on the first failed check it sets `error` and returns nullopt.
std::optional<SummaryJob> SummaryJobOf(const ToolArguments& parsed, int& lastClosed, std::string& error) {
  const auto folder = parsed.Option("--folder");
  const auto terminal = parsed.Option("--terminal");
  const auto shift = parsed.Option("--shift");
  const auto state = parsed.Option("--state");
  const auto shiftNumber = shift ? ShiftNumber(*shift) : std::nullopt;
  // Only the first failure is reported: for example, extra words hide a missing --state.
  if (!parsed.words.empty()) error = "summary принимает только параметры";
  else if (!folder || !terminal || !shift || !state) error = "summary: нужны --folder, --terminal, --shift и --state";
  else if (!IsPlainName(*terminal)) error = "--terminal: нужно простое имя, без папок";
  else if (!shiftNumber) error = "--shift: нужен номер смены до " + std::to_string(kShiftLimit);
  else if (state->size() != 1) error = "--state: нужен один символ";
  if (!error.empty()) return std::nullopt;
  lastClosed = *shiftNumber;
  return SummaryJob{*folder, *terminal, {}, (*state)[0]};
}

}  // namespace

int SummariseShifts(const JournalFileCommand& names, const std::vector<std::string>& arguments) {
  std::string error;
  // --range is read only after the job is built, because without it the range comes from
  // FindSummaryRange.
  const auto parsed = ParseToolArguments(arguments, {"--folder", "--terminal", "--shift", "--state", "--range"}, error);
  if (!parsed) return UsageError(names.usage, error);
  int lastClosed = 0;
  auto job = SummaryJobOf(*parsed, lastClosed, error);
  if (!job) return UsageError(names.usage, error);
  // Shift 0 means nothing to summarise: the run ends as kNotDone through Finish, not as a usage
  // error.
  if (lastClosed == 0) return Finish(names, {kNotDone, {}}, {});  // no shift closed yet
  if (const auto text = parsed->Option("--range")) {
    const auto range = ParseShiftRange(*text);
    if (!range) return UsageError(names.usage, "--range: нужно N-M, 1 <= N <= M <= " + std::to_string(kShiftLimit));
    job->range = *range;
  } else if (const Outcome found = FindSummaryRange(job->folder, job->terminal, lastClosed, job->range);
             !found.ok()) {
    return Finish(names, found, {});
  }
  int abortFlag = 0;
  TerminalBarProgress progress(abortFlag);
  const Outcome outcome = BuildSummary(*job, progress, abortFlag);
  return Finish(names, outcome, SummaryFileName(job->folder, job->terminal));
}

}  // namespace lmk::tools
