// The window's two promises: it shows at once, and a table read holds the port no longer
// than its pause needs. Start-up is the real lmk-service on the offscreen platform, from
// its exec to the first expose of a window; the read is group 1 entry 1 against the
// simulator through the real main window, from the port's open to its close, set against
// the 100 ms pause the read must make.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>

#include "barcode_window.h"
#include "control_events.h"
#include "handlers.h"
#include "main_window.h"
#include "qt_event_pump.h"
#include "scripted_dialogs.h"
#include "service.h"
#include "simulator_process.h"
#include "table_handlers.h"
#include "temp_dir.h"
#include "test_catalogue.h"
#include "termios_line.h"

extern char** environ;

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Start {
  double ms = -1;    // exec to the first expose, negative if the window never showed
  double cpuMs = 0;  // the process's CPU time, user and system, to the expose and its exit
};

double CpuMs(const rusage& usage) {
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Exec of `program` to the first expose of its window.
Start StartToVisible(const std::filesystem::path& folder, std::string program) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("LD_PRELOAD=" LMK_EXPOSE_PROBE_PATH);
  env.push_back("LMK_EXPOSE_FD=" + std::to_string(pipe[1]));
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // The monotonic clock is the steady clock: the probe's stamp and this one compare.
  const auto start = Clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  Start result;
  pollfd pfd{pipe[0], POLLIN, 0};
  if (spawned == 0 && ::poll(&pfd, 1, 10'000) == 1) {
    char text[32] = {};
    if (::read(pipe[0], text, sizeof text - 1) > 0) {
      const Clock::time_point shown{std::chrono::nanoseconds(std::atoll(text))};
      result.ms = Ms(shown - start);
    }
  }
  ::close(pipe[0]);
  if (spawned == 0) {
    if (result.ms < 0) ::kill(pid, SIGKILL);
    rusage usage{};
    // The probe ends the process at the expose: its CPU time is the start's and the exit's.
    if (::wait4(pid, nullptr, 0, &usage) == pid) result.cpuMs = CpuMs(usage);
  }
  return result;
}

// The real line, noting how long each opening held the port.
class HoldingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;
  int Open(int port, int baud) override {
    const int step = TermiosLine::Open(port, baud);
    if (step == 0) opened_ = Clock::now();
    return step;
  }
  void Close() override {
    if (IsOpen()) holds.push_back(Ms(Clock::now() - opened_));
    TermiosLine::Close();
  }

  std::vector<double> holds;

 private:
  Clock::time_point opened_;
};

class NoBarcodeWindow : public BarcodeWindow {
 public:
  void Run(Service& service) override { service.state.BarcodeDone = 2; }
};

void TableRead(int reads, int baud, int speedIndex) {
  test::TempDir folder;
  test::SimulatorProcess simulator(folder.path(), 1, {"--baud", std::to_string(baud)});
  HoldingLine line(folder.path());
  ui::QtEventPump pump;
  test::ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  speedChange(service, speedIndex);
  ui::MainWindow window(service, ControlEvents{}, pump);
  window.show();
  Edit1Change(service, "1234");
  BitBtn2Click(service);
  test::TestCatalogue catalogue;
  typ_zagChange(service, catalogue, 0);
  ts_nom_kkmChange(service, catalogue, 0);
  NoBarcodeWindow barcodeWindow;
  line.holds.clear();
  dialogs.Clear();
  for (int i = 0; i < reads; ++i) BitBtn3Click(service, barcodeWindow);
  const bool ok = dialogs.messages().size() == static_cast<std::size_t>(reads) &&
                  line.holds.size() == static_cast<std::size_t>(reads);
  const double median = ok ? Median(line.holds) : 0;
  const double longest = ok ? *std::max_element(line.holds.begin(), line.holds.end()) : 0;
  std::printf("  table read, group 1 entry 1, %d reads at %d baud: port held %.1f ms median, "
              "%.1f ms longest = %.3f / %.3f x the 100 ms pause (goal <= 1.10)%s\n",
              reads, baud, median, longest, median / 100, longest / 100, ok ? "" : "  [FAILED]");
}

struct Starts {
  std::string program;
  std::vector<double> ms;
  std::vector<double> cpuMs;
};

void PrintStarts(const Starts& starts, bool named) {
  const auto [shortest, longest] = std::minmax_element(starts.ms.begin(), starts.ms.end());
  std::printf("  start to a visible window, lmk-service offscreen, %zu starts: %.1f ms median "
              "(%.1f to %.1f), CPU %.1f ms median (goal < 100 ms)%s%s\n",
              starts.ms.size(), Median(starts.ms), *shortest, *longest, Median(starts.cpuMs),
              named ? "\n    " : "", named ? starts.program.c_str() : "");
}

// Starts each program in turn, so that the machine's load falls on all of them alike.
bool MeasureStarts(int starts, std::vector<Starts>& programs) {
  test::TempDir folder;
  for (int i = 0; i < starts; ++i) {
    for (Starts& program : programs) {
      const Start start = StartToVisible(folder.path(), program.program);
      if (start.ms < 0) {
        std::printf("  start to a visible window: %s never showed it  [FAILED]\n",
                    program.program.c_str());
        return false;
      }
      program.ms.push_back(start.ms);
      program.cpuMs.push_back(start.cpuMs);
    }
  }
  for (const Starts& program : programs) PrintStarts(program, programs.size() > 1);
  return true;
}

int Main(int starts, int reads, std::vector<Starts> programs) {
  std::printf("window\n");
  if (!MeasureStarts(starts, programs)) return 1;
  if (reads <= 0) return 0;
  TableRead(reads, 9600, 3);
  TableRead(reads, 115200, 7);
  return 0;
}

}  // namespace
}  // namespace lmk

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int starts = argc > 1 ? std::atoi(argv[1]) : 9;
  const int reads = argc > 2 ? std::atoi(argv[2]) : 20;
  // Further arguments are other builds of lmk-service to start in turn with this one.
  std::vector<lmk::Starts> programs{{LMK_SERVICE_PATH, {}, {}}};
  for (int i = 3; i < argc; ++i) programs.push_back({argv[i], {}, {}});
  return lmk::Main(starts, reads, std::move(programs));
}
