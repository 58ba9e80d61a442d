/*
 * Runs the save, compare and restore commands of the settings copy from a shell. RunConfigCommand
 * checks the command word, and ParseJob turns the arguments into a Job. The restore question, the
 * file and the password are then checked in that order, each able to end the run with its own exit
 * status before any port is opened. After the trace files are made, RunOnPlaces calls CopyOn for
 * each place. CopyOn connects a SessionTerminal, runs the matching config operation and reports
 * through Finish, as text or as a JSON object.
 */
#include "config_command.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <variant>

#include "config_operations.h"
#include "console_progress.h"
#include "session.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "file_problem.h"
#include "json_writer.h"
#include "password_source.h"
#include "port_options.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "terminal_runner.h"
#include "tool_arguments.h"
#include "tool_output.h"
#include "session_terminal.h"

namespace lmk::tools {
namespace {

// Everything parsed from the command line that CopyOn needs. places holds more than one entry only
// in the port-list form.
struct Job {
  std::string command;
  std::filesystem::path file;
  std::vector<PortPlace> places;
  int baud = 0;
  PasswordSource password;
  bool yes = false;
  bool json = false;
  bool quiet = false;
  Passwords passwords = Passwords::Saved;
  std::optional<std::filesystem::path> trace;
};

// With port lists, the line choice may give many places. Otherwise the single port becomes one
// place with an empty second part. On failure the reason is left in error.
bool TakeLine(const ToolArguments& parsed, bool portLists, Job& job, std::string& error) {
  if (portLists) {
    const auto line = LineChoiceOf(parsed, error);
    if (!line) return false;
    job.places = line->places;
    job.baud = line->baud;
    return true;
  }
  const auto line = PortOptionsOf(parsed, error);
  if (!line) return false;
  job.places = {PortPlace{line->port, {}}};
  job.baud = line->baud;
  return true;
}

std::optional<Job> ParseJob(const std::vector<std::string>& arguments, bool portLists, std::string& error) {
  std::set<std::string> options = kPortOptionNames;
  // --device, --trace, --json and --quiet are accepted only in the port-list form.
  if (portLists) options.insert({"--device", "--trace"});
  std::set<std::string> flags = {"--yes", "--no-passwords"};
  if (portLists) flags.insert({"--json", "--quiet"});
  const auto parsed = ParseToolArguments(arguments, options, flags, error);
  if (!parsed) return std::nullopt;
  Job job;
  job.yes = parsed->Flag("--yes");
  job.json = parsed->Flag("--json");
  job.quiet = parsed->Flag("--quiet");
  const bool noPasswords = parsed->Flag("--no-passwords");
  // Each later step runs only while error is empty, so the first problem found is the one
  // reported.
  if (parsed->words.size() != 2) error = "нужны команда и один файл FILE";
  if (error.empty()) TakeLine(*parsed, portLists, job, error);
  const auto password =
      error.empty() ? ChoosePasswordSource(*parsed, std::getenv(kPasswordVariable), isatty(STDIN_FILENO) == 1, error)
                    : std::nullopt;
  if (!error.empty()) return std::nullopt;
  // Combinations are checked after parsing: --yes is only for restore, --no-passwords only for
  // save, and save with several places is refused since it writes one file.
  if (job.yes && parsed->words[0] != "restore") error = "--yes - только для restore";
  else if (noPasswords && parsed->words[0] != "save") error = "--no-passwords - только для save";
  else if (job.places.size() > 1 && parsed->words[0] == "save") error = "save пишет один файл: нужен один порт";
  if (!error.empty()) return std::nullopt;
  job.command = parsed->words[0];
  job.file = parsed->words[1];
  job.password = *password;
  job.passwords = noPasswords ? Passwords::LeftOut : Passwords::Saved;
  if (const auto trace = parsed->Option("--trace")) job.trace = *trace;
  // A --trace given with an empty value is a usage error.
  if (job.trace && job.trace->empty()) {
    error = "--trace: не указан файл";
    return std::nullopt;
  }
  return job;
}

int ExitStatusOf(CopyEnd end) {
  switch (end) {
    case CopyEnd::Done: return kExitDone;
    case CopyEnd::Differs: return kExitDiffers;
    case CopyEnd::Failed: return kExitEntryFailed;
    case CopyEnd::FileError: return kExitFileError;
    case CopyEnd::Declined: return kExitDeclined;
    case CopyEnd::Aborted: return kExitInterrupted;
  }
  // Reached only for a value outside the listed enumerators.
  return kExitEntryFailed;
}

// With --json the differences are not listed: their number goes into the terminal's object.
class UnlistedDifferences : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>&) override {}
};

// One terminal's share of the job; the bar only for a terminal served alone.
int CopyOn(const Job& job, ToolOutput& output, const PortPlace& place, const std::string& program,
           const std::string& password, bool alone, trace::TraceFile* trace) {
  SessionTerminal terminal(place, job.baud, program, job.yes, alone, trace, !job.quiet);
  ToolOutput* json = job.json ? &output : nullptr;
  // If connecting or opening the port fails, no operation runs, and Finish gets no outcome, only
  // the terminal's no-connection status.
  if (!terminal.Connect(password) || !terminal.OpenPort()) return terminal.Finish(json, std::nullopt, terminal.NoConnectionStatus());
  Session& session = terminal.session();
  PortGuard guard(session.port);
  // Lines carry "place: " only when several terminals share the output. A terminal served alone
  // gets an empty prefix.
  ConsoleDifferenceView lines(alone ? std::string() : PlaceName(place) + ": ");
  UnlistedDifferences unlisted;
  // With --json the differences go to the view that discards them.
  DifferenceView& view = job.json ? static_cast<DifferenceView&>(unlisted) : lines;
  CopyOutcome outcome;
  if (job.command == "save") {
    outcome = SaveConfig(session, job.file, CopyDateNow(), job.passwords);
  } else if (job.command == "compare") {
    outcome = CompareConfig(session, job.file, view);
  } else {
    // Any command other than save and compare is restore, and RunConfigCommand lets only these
    // three through.
    outcome = RestoreConfig(session, job.file, view, job.yes);
  }
  // A declined question during which Ctrl-C was pressed is reported as an abort with
  // kExitInterrupted, not as a No with kExitDeclined.
  if (outcome.end == CopyEnd::Declined && terminal.dialogs().Interrupted()) {
    terminal.Say(TerminalText(*ResultMessage(kAborted)));
    return terminal.Finish(json, Outcome(kAborted), kExitInterrupted);
  }
  JsonObject done;
  // The entry count is stored under "saved", "differences" or "written", according to the command.
  done.Add("file", job.file.string()).Add(job.command == "save" ? "saved" : job.command == "compare" ? "differences" : "written",
                                          outcome.entries);
  return terminal.Finish(json, Outcome(outcome.outcome.code), ExitStatusOf(outcome.end), done);
}

// The file's own reason, before the terminal is touched: the copy reads or replaces it.
bool FileUsable(const std::string& program, const Job& job) {
  const bool save = job.command == "save";
  // Save replaces the file, so its folder must allow a new file. Compare and restore must be able
  // to read it.
  const auto problem = FileProblem(job.file, save ? FileUse::Replace : FileUse::Read);
  if (problem) PrintMessage(program, (save ? "Файл не записан: " : "Файл не прочитан: ") + job.file.string() + ": " + *problem);
  return !problem;
}

// The password from its source, or the exit status that says why there is none.
std::variant<std::string, int> Password(const ConfigCommandNames& names, const Job& job) {
  const PasswordTaken taken = TakePassword(job.password);
  switch (taken.end) {
    case PasswordEnd::Taken: return taken.password;
    case PasswordEnd::FileError: PrintMessage(names.messages, taken.message); return kExitFileError;
    // A refused source ends as a usage error naming the usage form.
    case PasswordEnd::Refused: return UsageError(names.usage, taken.message);
    case PasswordEnd::Interrupted:
      PrintMessage(names.messages, TerminalText(*ResultMessage(kAborted)));
      return kExitInterrupted;
    case PasswordEnd::NotTyped: PrintMessage(names.messages, taken.message); return kExitDeclined;
  }
  return kExitDeclined;
}

}  // namespace

int RunConfigCommand(const ConfigCommandNames& names, const std::vector<std::string>& arguments, bool portLists) {
  // The command word is checked before ParseJob so an unknown word gets its own message.
  if (arguments.empty()) return UsageError(names.usage, "не указана команда");
  const std::string& command = arguments[0];
  if (command != "save" && command != "compare" && command != "restore") {
    return UsageError(names.usage, "неизвестная команда " + command);
  }
  std::string error;
  const auto job = ParseJob(arguments, portLists, error);
  if (!job) return UsageError(names.usage, error);
  // lmk asks nothing it cannot have answered: it refuses before the line or a file is touched.
  if (portLists && job->command == "restore" && !job->yes && (job->places.size() > 1 || isatty(STDIN_FILENO) != 1)) {
    PrintMessage(names.messages, job->places.size() > 1
                                     ? "restore на нескольких ЛМК не спрашивает: чтобы записать, укажите --yes"
                                     : "нет ответа без терминала: чтобы записать, укажите --yes");
    return kExitDeclined;
  }
  // The file and the password are settled before trace files are created and any port is touched.
  if (!FileUsable(names.messages, *job)) return kExitFileError;
  const auto password = Password(names, *job);
  // Past this line the variant holds the password string, which the lambda below reads with
  // std::get.
  if (const int* status = std::get_if<int>(&password)) return *status;
  ToolOutput output(names.messages, job->quiet);
  // One trace file per place, indexed like places. If they cannot be made, the run ends with the
  // file-error status.
  auto traces = CreateTraceFiles(job->places, output, job->trace);
  if (!traces) return kExitFileError;
  return RunOnPlaces(
      names.messages, job->places,
      [&](std::size_t i, bool alone) {
        // i indexes both places and traces. alone is passed on, so a single terminal gets the bar
        // and unprefixed lines.
        return CopyOn(*job, output, job->places[i], names.messages, std::get<std::string>(password), alone,
                      (*traces)[i].get());
      },
      job->quiet);
}

}  // namespace lmk::tools
