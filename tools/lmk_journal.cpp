// lmk-journal: the journal conversion and the summary report without the window.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cp1251.h"
#include "exact_amounts.h"
#include "journal_conversion.h"
#include "journal_name.h"
#include "lmk_version.h"
#include "report_texts.h"
#include "result_messages.h"
#include "shift_files.h"
#include "summary_join.h"
#include "terminal_progress.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

constexpr int kUsageError = 64;  // distinct from every ResultCode
constexpr std::uint64_t kShiftLimit = 65535;

constexpr const char* kHelp = R"(Usage:
  lmk-journal convert JOURNAL [--output REPORT]
  lmk-journal summary --folder DIR --terminal TTTT --shift SSSS --state D [--range N-M]
  lmk-journal --help | --version

convert   Converts a full journal file (TTTTSSSS.lmk, as the program unloads it) into a
          Стелла report. The report goes next to the journal with the extension
          replaced by "rep", or to REPORT.
summary   Joins the shift reports TTTTSSSS.rep of DIR into DIR/TTTT_lmk.rep. TTTT, SSSS
          and D stand for the terminal's journal-information reply: the terminal number
          as the terminal gives it, the last closed shift and the state digit (not 0:
          the last shift is left without its closing line). The shifts joined run from
          the first of the consecutive reports before SSSS up to SSSS (or SSSS-1 when
          its report is missing), unless --range names them.

On success the file written is printed on stdout and nothing else. Messages go to
stderr in UTF-8. Exit status: 0 success; otherwise the program's result code
(1-13: 6 internal error, 7 not done, 8 interrupted by Ctrl-C), or 64 for a usage error.
A progress bar is drawn on stderr when it is a terminal and the work takes over a second.
)";

void Say(const std::string& cp1251Text) {
  std::string text = Cp1251ToUtf8(cp1251Text);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  std::fprintf(stderr, "lmk-journal: %s\n", text.c_str());
}

int UsageError(const std::string& error) {
  std::fprintf(stderr, "lmk-journal: %s\nTry 'lmk-journal --help'.\n", error.c_str());
  return kUsageError;
}

// The outcome's own message, then the code's; the path on stdout when all went well.
int Finish(const Outcome& outcome, const std::filesystem::path& written) {
  if (!outcome.message.empty()) Say(outcome.message);
  if (outcome.code == kOk) {
    std::printf("%s\n", written.c_str());
    return 0;
  }
  const auto text = ResultMessage(outcome.code);
  Say((text ? *text + " " : std::string()) + "(code " + std::to_string(outcome.code) + ")");
  return outcome.code;
}

int Convert(const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--output"}, error);
  if (!parsed) return UsageError(error);
  if (parsed->words.size() != 1) return UsageError("convert takes one journal file");
  const std::filesystem::path journal = parsed->words[0];
  std::filesystem::path report;
  Outcome outcome = CheckJournalName(journal, report);
  if (outcome.code != kOk) return Finish(outcome, {});
  if (const auto output = parsed->Option("--output")) report = *output;
  std::error_code same;
  if (std::filesystem::equivalent(journal, report, same)) return UsageError("the report would overwrite the journal");
  TerminalProgress progress;
  outcome = ConvertJournalFile(journal, report, progress);
  return Finish(outcome, report);
}

std::optional<SummaryJob> SummaryJobOf(const ToolArguments& parsed, int& lastClosed, std::string& error) {
  const auto folder = parsed.Option("--folder");
  const auto terminal = parsed.Option("--terminal");
  const auto shift = parsed.Option("--shift");
  const auto state = parsed.Option("--state");
  if (!parsed.words.empty()) error = "summary takes options only";
  else if (!folder || !terminal || !shift || !state) error = "summary needs --folder, --terminal, --shift and --state";
  else if (!IsPlainName(*terminal)) error = "--terminal must be a plain name";
  else if (shift->size() > 5 || !DigitsNumber(*shift) || *DigitsNumber(*shift) > kShiftLimit) error = "--shift must be a shift number";
  else if (state->size() != 1) error = "--state must be one character";
  if (!error.empty()) return std::nullopt;
  lastClosed = static_cast<int>(*DigitsNumber(*shift));
  return SummaryJob{*folder, *terminal, {}, (*state)[0]};
}

int Summary(const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = ParseToolArguments(arguments, {"--folder", "--terminal", "--shift", "--state", "--range"}, error);
  if (!parsed) return UsageError(error);
  int lastClosed = 0;
  auto job = SummaryJobOf(*parsed, lastClosed, error);
  if (!job) return UsageError(error);
  if (lastClosed == 0) return Finish({kNotDone, {}}, {});  // no shift closed yet
  std::optional<ShiftRange> range;
  if (const auto text = parsed->Option("--range")) {
    range = ParseShiftRange(*text);
    if (!range) return UsageError("--range must be N-M with 1 <= N <= M <= 65535");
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
  if (arguments.empty()) return UsageError("a command is needed");
  const std::string& command = arguments[0];
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "--help" || command == "-h") {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("lmk-journal %s\n", kVersion);
    return 0;
  }
  if (command == "convert") return Convert(rest);
  if (command == "summary") return Summary(rest);
  return UsageError("unknown command " + command);
}

}  // namespace
}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::CatchStopSignals();
  return lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
}
