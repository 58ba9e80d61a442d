// lmk-config: the configuration copy of the window's group 15 from a shell.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "baud_rates.h"
#include "config_operations.h"
#include "console_dialogs.h"
#include "form_controls.h"
#include "handlers.h"
#include "lmk_version.h"
#include "result_messages.h"
#include "system_line.h"
#include "terminal_progress.h"
#include "tool_arguments.h"
#include "value_field.h"

namespace lmk::tools {
namespace {

constexpr const char* kProgram = "lmk-config";

// Exit status by result.
constexpr int kDone = 0;
constexpr int kDiffers = 1;
constexpr int kEntryFailed = 2;
constexpr int kFileError = 3;
constexpr int kDeclined = 4;
constexpr int kInterrupted = 5;
constexpr int kNoConnection = 6;
constexpr int kUsageError = 64;

// The rates of the one baud list, as the help and the errors name them.
std::string BaudRateList() {
  std::string list;
  for (const int rate : kBaudRates) list += (list.empty() ? "" : " ") + std::to_string(rate);
  return list;
}

std::string Help() {
  return R"(Usage:
  lmk-config save FILE --port N --baud B --password P [--no-passwords]
  lmk-config compare FILE --port N --baud B --password P
  lmk-config restore FILE --port N --baud B --password P [--yes]
  lmk-config --help | --version

save      Reads every setting of groups 1 to 9 and 13 from the terminal into FILE,
          made readable by its owner alone (mode 0600), also when it replaces a
          file: it holds the terminal's passwords (group 7) in clear text.
          --no-passwords leaves group 7 out.
compare   Reads the terminal and prints each setting whose value differs from FILE.
          A line of FILE the terminal cannot take (no such setting, a value name
          its list does not offer) is a difference too.
restore   Compares, prints the differences, asks, then writes only the differing
          settings. --yes writes without asking (needed when stdin is not a terminal).
          A file of another register family restores groups 1 to 9 and skips group 13;
          a file without group 7 leaves the terminal's passwords as they are.

N is the port 1..16: ports/comN in the current folder when it exists, otherwise the
built-in device of that number. P is the terminal's password, up to 8 digits.
B is the baud rate, one of: )" +
         BaudRateList() + R"(

FILE is UTF-8 text: a heading per group, one line per setting, `caption = "value"`,
values in double quotes with \" \\ and \xNN escapes.

Differences go to stdout, messages to stderr in UTF-8; a progress bar is drawn on
stderr when it is a terminal. Exit status: 0 done (saved, equal, restored),
1 differences found, 2 a setting was not read or written or a line of FILE was
skipped, 3 the file could not be read, written or parsed, 4 restore not confirmed,
5 interrupted by Ctrl-C, 6 no connection with the terminal, 64 usage error.
)";
}

class ToolProgress : public CopyProgress {
 public:
  void Started(bool, int) override {}
  void EntryDone(int done, int total) override {
    bar_.Advanced(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
  }
  bool AbortRequested() override { return bar_.AbortRequested(); }

 private:
  TerminalProgress bar_;
};

struct Job {
  std::string command;
  std::filesystem::path file;
  int port = 0;
  int baud = 0;
  std::string password;
  bool yes = false;
  Passwords passwords = Passwords::Saved;
};

int UsageError(const std::string& error) {
  std::fprintf(stderr, "%s: %s\nTry 'lmk-config --help'.\n", kProgram, error.c_str());
  return kUsageError;
}

std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsPassword(const std::string& text) {
  return text.size() <= 8 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Job> ParseJob(const std::vector<std::string>& arguments, std::string& error) {
  Job job;
  const auto parsed = ParseToolArguments(arguments, {"--port", "--baud", "--password"},
                                         {"--yes", "--no-passwords"}, error);
  if (!parsed) return std::nullopt;
  job.yes = parsed->Flag("--yes");
  const bool noPasswords = parsed->Flag("--no-passwords");
  const auto port = Number(parsed->Option("--port").value_or(""));
  const auto baud = Number(parsed->Option("--baud").value_or(""));
  const auto password = parsed->Option("--password");
  const bool known =
      baud && std::find(kBaudRates.begin(), kBaudRates.end(), *baud) != kBaudRates.end();
  if (parsed->words.size() != 2) error = "a command and one FILE are needed";
  else if (!port || *port < 1 || *port > 16) error = "--port needs a number from 1 to 16";
  else if (!known) error = "--baud needs one of " + BaudRateList();
  else if (!password || !IsPassword(*password)) error = "--password needs up to 8 digits";
  else if (job.yes && parsed->words[0] != "restore") error = "--yes goes with restore only";
  else if (noPasswords && parsed->words[0] != "save") error = "--no-passwords goes with save only";
  if (!error.empty()) return std::nullopt;
  job.command = parsed->words[0];
  job.file = parsed->words[1];
  job.port = *port;
  job.baud = *baud;
  job.password = *password;
  job.passwords = noPasswords ? Passwords::LeftOut : Passwords::Saved;
  return job;
}

int ExitStatus(CopyEnd end) {
  switch (end) {
    case CopyEnd::Done: return kDone;
    case CopyEnd::Differs: return kDiffers;
    case CopyEnd::Failed: return kEntryFailed;
    case CopyEnd::FileError: return kFileError;
    case CopyEnd::Declined: return kDeclined;
    case CopyEnd::Aborted: return kInterrupted;
  }
  return kEntryFailed;
}

// "Установить связь" with the password; its messages are printed only when it fails.
bool Connect(Service& service, ConsoleDialogs& dialogs, const Job& job) {
  service.state.PortTable[1] = static_cast<std::uint8_t>(job.port);
  service.state.PortPosition = 1;
  service.state.BaudRate = job.baud;
  Edit1Change(service, job.password);
  dialogs.Hold(true);
  BitBtn2Click(service);
  const bool connected = (service.form.*kGroupList).visible;
  if (connected) dialogs.Forget();
  dialogs.Release();
  return connected;
}

CopyOutcome RunOnPort(Service& service, const Job& job) {
  ToolProgress progress;
  ConsoleDifferenceView view;
  if (job.command == "save") {
    return SaveConfig(service, job.file, CopyDateNow(), progress, job.passwords);
  }
  if (job.command == "compare") return CompareConfig(service, job.file, progress, view);
  return RestoreConfig(service, job.file, progress, view, job.yes);
}

int RunJob(const Job& job) {
  const auto line = MakeSystemLine();
  SteadyEventPump pump;
  ConsoleDialogs dialogs(kProgram, job.yes);
  Service service(*line, pump, dialogs);
  if (!Connect(service, dialogs, job)) return kNoConnection;
  if (service.port.OpenPort(job.port, job.baud) != 0) {
    dialogs.ShowMessage(PortFailureMessage());
    return kNoConnection;
  }
  PortGuard guard(service.port);
  return ExitStatus(RunOnPort(service, job).end);
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return UsageError("a command is needed");
  if (arguments[0] == "--help" || arguments[0] == "-h") {
    std::fputs(Help().c_str(), stdout);
    return 0;
  }
  if (arguments[0] == "--version") {
    std::printf("lmk-config %s\n", kVersion);
    return 0;
  }
  const std::string& command = arguments[0];
  if (command != "save" && command != "compare" && command != "restore") {
    return UsageError("unknown command " + command);
  }
  std::string error;
  const auto job = ParseJob(arguments, error);
  if (!job) return UsageError(error);
  return RunJob(*job);
}

}  // namespace
}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::CatchStopSignals();
  return lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
}
