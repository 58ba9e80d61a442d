#include "config_command.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <variant>

#include "config_operations.h"
#include "cp1251.h"
#include "console_dialogs.h"
#include "exit_status.h"
#include "file_problem.h"
#include "form_controls.h"
#include "handlers.h"
#include "password_source.h"
#include "port_options.h"
#include "result_messages.h"
#include "stop_signals.h"
#include "system_line.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "tool_arguments.h"
#include "value_field.h"

namespace lmk::tools {
namespace {

// The bar for one terminal; none for several, which hear Ctrl-C without taking it from
// each other.
class ToolProgress : public CopyProgress {
 public:
  explicit ToolProgress(bool alone)
      : alone_(alone),
        bar_(alone ? TerminalProgress() : TerminalProgress(stderr, false, [] { return TerminalProgress::Clock::now(); })) {}
  void Started(bool, int) override {}
  void EntryDone(int done, int total) override {
    bar_.Advanced(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
  }
  bool AbortRequested() override { return alone_ ? bar_.AbortRequested() : StopRequested(); }

 private:
  bool alone_;
  TerminalProgress bar_;
};

struct Job {
  std::string command;
  std::filesystem::path file;
  std::vector<PortPlace> places;
  int baud = 0;
  PasswordSource password;
  bool yes = false;
  Passwords passwords = Passwords::Saved;
};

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
  if (portLists) options.insert("--device");
  const auto parsed = ParseToolArguments(arguments, options, {"--yes", "--no-passwords"}, error);
  if (!parsed) return std::nullopt;
  Job job;
  job.yes = parsed->Flag("--yes");
  const bool noPasswords = parsed->Flag("--no-passwords");
  if (parsed->words.size() != 2) error = "нужны команда и один файл FILE";
  if (error.empty()) TakeLine(*parsed, portLists, job, error);
  const auto password =
      error.empty() ? ChoosePasswordSource(*parsed, std::getenv(kPasswordVariable), isatty(STDIN_FILENO) == 1, error)
                    : std::nullopt;
  if (!error.empty()) return std::nullopt;
  if (job.yes && parsed->words[0] != "restore") error = "--yes - только для restore";
  else if (noPasswords && parsed->words[0] != "save") error = "--no-passwords - только для save";
  else if (job.places.size() > 1 && parsed->words[0] == "save") error = "save пишет один файл: нужен один порт";
  if (!error.empty()) return std::nullopt;
  job.command = parsed->words[0];
  job.file = parsed->words[1];
  job.password = *password;
  job.passwords = noPasswords ? Passwords::LeftOut : Passwords::Saved;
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
  return kExitEntryFailed;
}

// One terminal's share of the job: its line, its window model and its messages.
class TerminalCopy {
 public:
  TerminalCopy(const Job& job, const PortPlace& place, std::string program, bool alone)
      : job_(job), place_(place), program_(std::move(program)), alone_(alone),
        line_(place.port == 0 ? MakeDeviceLine(place.device) : MakeSystemLine()),
        dialogs_(program_, job.yes), service_(*line_, pump_, dialogs_) {}

  int Run(const std::string& password) {
    if (!Connect(password)) return kExitNoConnection;
    if (service_.port.OpenPort(Port(), job_.baud) != kPortOpened) {
      PortFailed(service_.port.LastFailure());
      return kExitNoConnection;
    }
    PortGuard guard(service_.port);
    const CopyOutcome outcome = Copy();
    if (outcome.end == CopyEnd::Declined && dialogs_.Interrupted()) {
      Say(TerminalText(*ResultMessage(kAborted)));
      return kExitInterrupted;
    }
    return ExitStatusOf(outcome.end);
  }

 private:
  // A device named on the command line opens as whatever port is asked for.
  int Port() const { return place_.port == 0 ? kFirstPort : place_.port; }

  void Say(const std::string& utf8Text) const { PrintMessage(program_, utf8Text); }

  // The place is named once: alone after the window's message, else already before it.
  void PortFailed(PortFailure failure) const {
    Say(alone_ ? PortFailureLine(failure, place_, job_.baud)
               : Cp1251ToUtf8(PortFailureMessage()) + ": " + PortFailureReason(failure, job_.baud));
  }

  // "Установить связь" with the password; its messages are printed only when it fails, a
  // port's failure with the device and the reason.
  bool Connect(const std::string& password) {
    service_.state.PortTable[1] = static_cast<std::uint8_t>(Port());
    service_.state.PortPosition = 1;
    service_.state.BaudRate = job_.baud;
    Edit1Change(service_, password);
    dialogs_.Hold(true);
    BitBtn2Click(service_);
    const bool connected = (service_.form.*kGroupList).visible;
    const PortFailure failure = service_.port.LastFailure();
    if (connected || failure != PortFailure::kNone) dialogs_.Forget();
    dialogs_.Release();
    if (!connected && failure != PortFailure::kNone) PortFailed(failure);
    return connected;
  }

  CopyOutcome Copy() {
    ToolProgress progress(alone_);
    ConsoleDifferenceView view(alone_ ? std::string() : PlaceName(place_) + ": ");
    if (job_.command == "save") return SaveConfig(service_, job_.file, CopyDateNow(), progress, job_.passwords);
    if (job_.command == "compare") return CompareConfig(service_, job_.file, progress, view);
    return RestoreConfig(service_, job_.file, progress, view, job_.yes);
  }

  const Job& job_;
  PortPlace place_;
  std::string program_;
  bool alone_;
  std::unique_ptr<SerialLine> line_;
  SteadyEventPump pump_;
  ConsoleDialogs dialogs_;
  Service service_;
};

// The file's own reason, before the terminal is touched: the copy reads or replaces it.
bool FileUsable(const std::string& program, const Job& job) {
  const bool save = job.command == "save";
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
    case PasswordEnd::Refused: return UsageError(names.usage, taken.message);
    case PasswordEnd::Interrupted:
      PrintMessage(names.messages, TerminalText(*ResultMessage(kAborted)));
      return kExitInterrupted;
    case PasswordEnd::NotTyped: PrintMessage(names.messages, taken.message); return kExitDeclined;
  }
  return kExitDeclined;
}

int RunSeveral(const ConfigCommandNames& names, const Job& job, const std::string& password) {
  std::vector<int> statuses(job.places.size(), kExitDone);
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < job.places.size(); ++i) {
      threads.emplace_back([&, i] {
        TerminalCopy copy(job, job.places[i], names.messages + ": " + PlaceName(job.places[i]), false);
        statuses[i] = copy.Run(password);
        PrintMessage(names.messages, PlaceName(job.places[i]) + ": " +
                                         (statuses[i] == kExitDone ? "выполнено" : "код завершения " + std::to_string(statuses[i])));
      });
    }
  }
  const auto failed = std::count_if(statuses.begin(), statuses.end(), [](int s) { return s != kExitDone; });
  PrintMessage(names.messages, "терминалов: " + std::to_string(statuses.size()) + "; выполнено: " +
                                   std::to_string(statuses.size() - static_cast<std::size_t>(failed)) +
                                   "; не выполнено: " + std::to_string(failed));
  if (StopRequested()) return kExitInterrupted;
  return *std::max_element(statuses.begin(), statuses.end());
}

}  // namespace

int RunConfigCommand(const ConfigCommandNames& names, const std::vector<std::string>& arguments, bool portLists) {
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
  if (!FileUsable(names.messages, *job)) return kExitFileError;
  const auto password = Password(names, *job);
  if (const int* status = std::get_if<int>(&password)) return *status;
  if (job->places.size() > 1) return RunSeveral(names, *job, std::get<std::string>(password));
  TerminalCopy copy(*job, job->places[0], names.messages, true);
  return copy.Run(std::get<std::string>(password));
}

}  // namespace lmk::tools
