// How much of a core the program takes while a transfer runs against the simulator over a
// pseudo-terminal, with the window's pump (offscreen, drawing the real main window) and
// with the command line's. The CPU time is the process's own (getrusage); the simulator
// is another process. Elapsed time is a ratio to the wire time of every byte both ways.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>

#include "control_events.h"
#include "counting_line.h"
#include "cp1251.h"
#include "goods_handlers.h"
#include "goods_operations.h"
#include "handlers.h"
#include "journal_clock.h"
#include "journal_handlers.h"
#include "main_window.h"
#include "qt_event_pump.h"
#include "record_editor.h"
#include "result_messages.h"
#include "scripted_dialogs.h"
#include "service.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "test_catalogue.h"

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;

struct Usage {
  double cpuSeconds;
  long wakeUps;  // the times the process slept and was woken
};

Usage ProcessUsage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
}

std::string Digits(long value, std::size_t width) {
  std::string text = std::to_string(value);
  return std::string(width - text.size(), '0') + text;
}

std::string TovFile(int records) {
  std::string file;
  for (int i = 1; i <= records; ++i) {
    std::string name = cp1251("Товар номер ") + std::to_string(i);
    name.resize(40, ' ');
    file += "7" + Digits(i, 13) + Digits(i, 8) + name + Digits(i * 7L, 10) + "030120\r\n";
  }
  return file;
}

enum class PumpKind { kWindow, kCommandLine };
enum class Work { kGoodsLoad, kJournalUnload };

struct Figures {
  double cpuShare = 0;  // of one core
  double wakeUps = 0;   // a second
  double elapsed = 0;
  double wire = 0;
  bool ok = false;
};

int SpeedIndex(int baud) {
  for (std::size_t i = 0; i < kBaudRates.size(); ++i) {
    if (kBaudRates[i] == baud) return static_cast<int>(i);
  }
  return 3;
}

Figures Measure(PumpKind kind, Work work, int records, int baud) {
  test::TempDir folder;
  std::filesystem::create_directory(folder.path() / "bd_tovar");
  std::filesystem::create_directory(folder.path() / "el_gurnal");
  std::vector<std::string> args{"--latency", "0", "--baud", std::to_string(baud)};
  if (work == Work::kJournalUnload) {
    args.insert(args.end(), {"--journal-seed", "21", "--journal-records", std::to_string(records - 1)});
  }
  test::SimulatorProcess simulator(folder.path(), 1, args);
  test::CountingLine line(folder.path());
  ui::QtEventPump windowPump;
  test::SteadyPump commandLinePump;
  EventPump& pump = kind == PumpKind::kWindow ? static_cast<EventPump&>(windowPump) : commandLinePump;
  test::ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  speedChange(service, SpeedIndex(baud));
  std::unique_ptr<ui::MainWindow> window;
  if (kind == PumpKind::kWindow) {
    window = std::make_unique<ui::MainWindow>(service, ControlEvents{}, windowPump);
    window->show();
    QCoreApplication::processEvents();
  }
  test::TestCatalogue operations;
  if (work == Work::kGoodsLoad) {
    const auto tov = folder.path() / "bd_tovar" / "bench.tov";
    std::ofstream(tov, std::ios::binary) << TovFile(records);
    dialogs.ChooseNextFile(tov);
    service.state.TableGroup = 10;
  } else {
    service.state.TableGroup = 11;
  }
  service.state.EntryIndex = 0;

  const Usage before = ProcessUsage();
  const auto start = Clock::now();
  BitBtn5Click(service, operations);
  Figures figures;
  figures.elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  const Usage after = ProcessUsage();
  figures.cpuShare = (after.cpuSeconds - before.cpuSeconds) / figures.elapsed;
  figures.wakeUps = static_cast<double>(after.wakeUps - before.wakeUps) / figures.elapsed;
  figures.wire = line.WireSeconds(baud);
  figures.ok = dialogs.messages().size() == 1 && dialogs.messages()[0] == ResultMessage(kOk);
  return figures;
}

// The floor: the CPU time one sleep and wake-up costs on this machine, from `count`
// sleeps of half a millisecond.
double WakeUpCost(int count) {
  const Usage before = ProcessUsage();
  auto when = Clock::now();
  for (int i = 0; i < count; ++i) std::this_thread::sleep_until(when += std::chrono::microseconds(500));
  return (ProcessUsage().cpuSeconds - before.cpuSeconds) / count;
}

struct Case {
  Work work;
  const char* name;
  int records;
  int baud;
};

bool Report(PumpKind kind, const Case& c, double goal, double wakeUpCost) {
  const Figures f = Measure(kind, c.work, c.records, c.baud);
  const bool met = f.ok && f.cpuShare <= goal;
  std::printf("  %-12s %-14s %5d records at %6d baud: CPU %5.2f %% of a core (goal <= %.0f %%; "
              "%4.0f wake-ups/s = %4.2f %%), elapsed %6.2f s = %.3f x the wire %6.2f s%s\n",
              kind == PumpKind::kWindow ? "window" : "command line", c.name, c.records, c.baud,
              f.cpuShare * 100, goal * 100, f.wakeUps, f.wakeUps * wakeUpCost * 100, f.elapsed,
              f.elapsed / f.wire, f.wire,
              f.ok ? (met ? "" : "  [over]") : "  [FAILED]");
  return f.ok;
}

// `only`, when given, picks the runs whose line contains it ("journal", "command line").
int Main(double scale, const std::string& only) {
  const auto n = [scale](int records) { return std::max(2, static_cast<int>(records * scale)); };
  const Case cases[] = {
      {Work::kGoodsLoad, "goods load", n(400), 115200},
      {Work::kGoodsLoad, "goods load", n(40), 9600},
      {Work::kJournalUnload, "journal unload", n(800), 115200},
      {Work::kJournalUnload, "journal unload", n(80), 9600},
  };
  const double wakeUpCost = WakeUpCost(2000);
  std::printf("cpu: the program's CPU time while a transfer runs, simulator paced at the rate;\n"
              "     one sleep and wake-up costs %.1f us of CPU here\n", wakeUpCost * 1e6);
  bool ok = true;
  for (const PumpKind kind : {PumpKind::kWindow, PumpKind::kCommandLine}) {
    for (const Case& c : cases) {
      const std::string line = std::string(kind == PumpKind::kWindow ? "window " : "command line ") + c.name;
      if (line.find(only) == std::string::npos) continue;
      // A few records first, so that the figures leave out what only a first run pays
      // (binding the library's symbols, the first pages of the heap).
      Measure(kind, c.work, 3, c.baud);
      ok = Report(kind, c, kind == PumpKind::kWindow ? 0.05 : 0.02, wakeUpCost) && ok;
    }
  }
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lmk

int main(int argc, char** argv) {
  // The window is real but never on a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  return lmk::Main(scale, argc > 2 ? argv[2] : "");
}
