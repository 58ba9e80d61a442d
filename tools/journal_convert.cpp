/*
 * Runs the convert subcommand. It takes one journal path and an optional --output, checks the
 * journal's name (which also sets the default report path), and refuses a report that is the
 * journal itself. It then converts with a terminal progress bar that shares an abort flag with the
 * conversion, and lets FinishJournalWork print the result and pick the exit status.
 */
#include <filesystem>
#include <system_error>

#include "journal_commands.h"
#include "journal_outcome.h"
#include "journal_reports.h"
#include "terminal_progress.h"
#include "tool_arguments.h"

namespace lmk::tools {

int JournalConvert(std::string_view program, const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--output"}, error);
  if (!parsed) return UsageError(program, error);
  if (parsed->words.size() != 1) return UsageError(program, "convert: нужен один файл ЭЖ");
  const std::filesystem::path journal = parsed->words[0];
  std::filesystem::path report;
  if (const Outcome refused = CheckJournalName(journal, report); !refused.ok()) {
    return FinishJournalWork(program, refused, {});
  }
  if (const auto output = parsed->Option("--output")) report = *output;
  std::error_code same;
  // The error_code overload of equivalent returns false when either path does not exist, so a
  // report not yet written passes this check.
  if (std::filesystem::equivalent(journal, report, same)) {
    return UsageError(program, "отчёт записался бы поверх ЭЖ");
  }
  int abortFlag = 0;
  TerminalBarProgress progress(abortFlag);
  return FinishJournalWork(program, ConvertJournal(journal, report, progress, abortFlag), report);
}

}  // namespace lmk::tools
