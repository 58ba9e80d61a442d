/*
 * Runs the summary subcommand. Options are checked into a SummaryJob, and the shift range comes
 * from --range or from FindSummaryRange. BuildSummary then runs with a terminal progress bar, and
 * FinishJournalWork prints the summary file's path or the failure.
 */
#include <optional>
#include <string>

#include "journal_commands.h"
#include "journal_outcome.h"
#include "journal_reports.h"
#include "terminal_progress.h"
#include "texts.h"
#include "tool_arguments.h"

namespace lmk::tools {

namespace {

std::optional<SummaryJob> SummaryJobOf(const ToolArguments& parsed, int& lastClosed, std::string& error) {
  const auto folder = parsed.Option("--folder");
  const auto terminal = parsed.Option("--terminal");
  const auto shift = parsed.Option("--shift");
  const auto state = parsed.Option("--state");
  // Is nullopt both when --shift is missing and when ShiftNumber rejects it; the chain below tells
  // the two apart by testing `shift` first.
  const auto shiftNumber = shift ? ShiftNumber(*shift) : std::nullopt;
  if (!parsed.words.empty()) error = "summary принимает только параметры";
  else if (!folder || !terminal || !shift || !state) error = "summary: нужны --folder, --terminal, --shift и --state";
  else if (!IsPlainName(*terminal)) error = "--terminal: нужно простое имя, без папок";
  else if (!shiftNumber) error = "--shift: нужен номер смены до " + std::to_string(kShiftLimit);
  else if (state->size() != 1) error = "--state: нужен один символ";
  if (!error.empty()) return std::nullopt;
  lastClosed = *shiftNumber;
  // Reached only when every check passed, so state holds exactly one byte; the range stays empty
  // until filled below.
  return SummaryJob{*folder, *terminal, {}, (*state)[0]};
}

}  // namespace

int JournalSummary(std::string_view program, const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--folder", "--terminal", "--shift", "--state", "--range"}, error);
  if (!parsed) return UsageError(program, error);
  int lastClosed = 0;
  auto job = SummaryJobOf(*parsed, lastClosed, error);
  if (!job) return UsageError(program, error);
  // Shift 0 means none closed yet: the run ends as kNotDone with no message, not as a usage error.
  if (lastClosed == 0) return FinishJournalWork(program, kNotDone, {});  // no shift closed yet
  // An explicit --range is used as given and skips FindSummaryRange; otherwise FindSummaryRange
  // fills job->range from the last closed shift, and its failure ends the run with its own
  // outcome.
  if (const auto text = parsed->Option("--range")) {
    const auto range = ParseShiftRange(*text);
    if (!range) return UsageError(program, "--range: нужно N-M, 1 <= N <= M <= " + std::to_string(kShiftLimit));
    job->range = *range;
  } else if (const Outcome found = FindSummaryRange(job->folder, job->terminal, lastClosed, job->range);
             !found.ok()) {
    return FinishJournalWork(program, found, {});
  }
  int abortFlag = 0;
  TerminalBarProgress progress(abortFlag);
  const Outcome outcome = BuildSummary(*job, progress, abortFlag);
  return FinishJournalWork(program, outcome, SummaryFileName(job->folder, job->terminal));
}

}  // namespace lmk::tools
