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
#include <vector>

#include <QApplication>

#include "bindings.h"
#include "cp1251.h"
#include "goods_operations.h"
#include "handlers.h"
#include "journal_clock.h"
#include "journal_operations.h"
#include "main_window.h"
#include "qt_event_pump.h"
#include "record_editor.h"
#include "result_messages.h"
#include "scripted_dialogs.h"
#include "service.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The real line, counting what crosses it both ways.
class CountingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;
  bool Write(std::span<const std::uint8_t> bytes) override {
    const bool written = TermiosLine::Write(bytes);
    if (written) bytes_ += bytes.size();
    return written;
  }
  bool ReadByte(std::uint8_t& byte) override {
    const bool read = TermiosLine::ReadByte(byte);
    bytes_ += read ? 1 : 0;
    return read;
  }
  std::uint64_t bytes() const { return bytes_; }

 private:
  std::uint64_t bytes_ = 0;
};

class NoEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(Service&, GoodsRecord&, EditorMode) override { return kOutcomeCancel; }
};

class GoodsAndJournal : public PendingOperations {
 public:
  int RunGoodsOperation(Service& service, int mode) override { return goods_.RunGoodsOperation(service, mode); }
  int RunJournalOperation(Service& service) override { return journal_.Run(service); }

 private:
  NoEditor editor_;
  GoodsOperations goods_{editor_};
  FixedJournalClock clock_{{1, 1, 2026, 0, 0, 0}};
  JournalOperations journal_{clock_};
};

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
  CountingLine line(folder.path());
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
    window = std::make_unique<ui::MainWindow>(service, ui::Bindings{}, windowPump);
    window->show();
    QCoreApplication::processEvents();
  }
  GoodsAndJournal operations;
  if (work == Work::kGoodsLoad) {
    const auto tov = folder.path() / "bd_tovar" / "bench.tov";
    std::ofstream(tov, std::ios::binary) << TovFile(records);
    dialogs.ChooseNextFile(tov);
    service.state.TableGroup = 10;
  } else {
    service.state.TableGroup = 11;
  }
  service.state.EntryIndex = 0;

  const double cpuBefore = CpuSeconds();
  const auto start = Clock::now();
  BitBtn5Click(service, operations);
  Figures figures;
  figures.elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  figures.cpuShare = (CpuSeconds() - cpuBefore) / figures.elapsed;
  figures.wire = static_cast<double>(line.bytes()) * 10 / baud;
  figures.ok = dialogs.messages().size() == 1 && dialogs.messages()[0] == ResultMessage(kOk);
  return figures;
}

struct Case {
  Work work;
  const char* name;
  int records;
  int baud;
};

bool Report(PumpKind kind, const Case& c, double goal) {
  const Figures f = Measure(kind, c.work, c.records, c.baud);
  const bool met = f.ok && f.cpuShare <= goal;
  std::printf("  %-12s %-14s %5d records at %6d baud: CPU %5.2f %% of a core (goal <= %.0f %%), "
              "elapsed %6.2f s = %.3f x the wire %6.2f s%s\n",
              kind == PumpKind::kWindow ? "window" : "command line", c.name, c.records, c.baud,
              f.cpuShare * 100, goal * 100, f.elapsed, f.elapsed / f.wire, f.wire,
              f.ok ? (met ? "" : "  [over]") : "  [FAILED]");
  return f.ok;
}

int Main(double scale) {
  const auto n = [scale](int records) { return std::max(2, static_cast<int>(records * scale)); };
  const Case cases[] = {
      {Work::kGoodsLoad, "goods load", n(400), 115200},
      {Work::kGoodsLoad, "goods load", n(40), 9600},
      {Work::kJournalUnload, "journal unload", n(800), 115200},
      {Work::kJournalUnload, "journal unload", n(80), 9600},
  };
  std::printf("cpu: the program's CPU time while a transfer runs, simulator paced at the rate\n");
  bool ok = true;
  for (const Case& c : cases) ok = Report(PumpKind::kWindow, c, 0.05) && ok;
  for (const Case& c : cases) ok = Report(PumpKind::kCommandLine, c, 0.02) && ok;
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lmk

int main(int argc, char** argv) {
  // The window is real but never on a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  return lmk::Main(scale);
}
