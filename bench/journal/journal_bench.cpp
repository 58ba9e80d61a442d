// Journal unload and ROM dump timings against the simulator over a pseudo-terminal. Every
// figure is a ratio to a floor from the same run: the mandated pauses, or the wire time of
// every byte both ways on a line the simulator paces at the rate.
#include <chrono>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "counting_line.h"
#include "cp1251.h"
#include "dump_handlers.h"
#include "handlers.h"
#include "journal_entries.h"
#include "journal_handlers.h"
#include "result_messages.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "test_catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;
using lmk::test::ScriptedDialogs;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Real time, with a look at the window on every round of events.
struct HookedPump : lmk::test::SteadyPump {
  void ProcessEvents() override {
    SteadyPump::ProcessEvents();
    if (hook) hook();
  }
  std::function<void()> hook;
};

// The core with its own folder and a simulator started with `args`.
struct Rig {
  explicit Rig(const std::vector<std::string>& args, int speedIndex)
      : simulator((Prepare(folder.path()), folder.path()), 1, args),
        line(folder.path()),
        service(line, pump, dialogs) {
    lmk::BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
    lmk::FormCreate(service);
    lmk::speedChange(service, speedIndex);
  }
  static void Prepare(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder / "el_gurnal");
    std::filesystem::create_directory(folder / "err_file");
  }

  lmk::test::TempDir folder;
  lmk::test::SimulatorProcess simulator;
  lmk::test::CountingLine line;
  HookedPump pump;
  ScriptedDialogs dialogs;
  lmk::Service service;
};

struct Unload {
  double seconds;
  double wireSeconds;  // every byte both ways, at the paced rate
  bool ok;
};

Unload RunUnload(int records, int paceBaud, int speedIndex) {
  std::vector<std::string> args{"--journal-seed", "21", "--journal-records",
                                std::to_string(records - 1), "--reply-ms", "0"};
  if (paceBaud > 0) args.insert(args.end(), {"--baud", std::to_string(paceBaud)});
  Rig rig(args, speedIndex);
  lmk::FixedJournalClock clock{{1, 1, 2026, 0, 0, 0}};
  lmk::test::UnusedEditor editor;
  lmk::test::UnusedDifferences differences;
  lmk::ProgramCatalogue operations(editor, clock, differences);
  rig.service.state.TableGroup = 11;
  rig.service.state.EntryIndex = lmk::JournalEntryIndex(lmk::JournalOperation::kUnloadWholeJournal);
  const auto start = Clock::now();
  lmk::BitBtn5Click(rig.service, operations);
  const double seconds = Seconds(Clock::now() - start);
  const bool ok = rig.dialogs.messages().size() == 1 &&
                  rig.dialogs.messages()[0] == lmk::ResultMessage(lmk::kOk);
  return {seconds, paceBaud > 0 ? rig.line.WireSeconds(paceBaud) : 0, ok};
}

// The floor of a record: the pauses the unload must make, the write's tick wait and the
// 0 ms pause after the request, PumpWait(0) twice, on the same pump.
double MandatedPauseSeconds(int records) {
  lmk::test::SteadyPump pump;
  const auto start = Clock::now();
  for (int i = 0; i < 2 * records; ++i) lmk::PumpWait(pump, 0);
  // The pump owes its pauses until the port is next used: the floor sleeps them off too.
  pump.Settle();
  return Seconds(Clock::now() - start);
}

void ZeroLatencyUnload() {
  constexpr int kRecords = 15000;
  const Unload unload = RunUnload(kRecords, 0, 7);
  const double floor = MandatedPauseSeconds(kRecords);
  std::printf("full unload, %d records, zero reply latency: %.3f ms/record, %.2f x the mandated "
              "pauses (%.3f ms/record)%s\n",
              kRecords, unload.seconds * 1000 / kRecords, unload.seconds / floor,
              floor * 1000 / kRecords, unload.ok ? "" : "  [FAILED]");
}

void PacedUnload(int records, int baud, int speedIndex, double goal) {
  const Unload unload = RunUnload(records, baud, speedIndex);
  const double ratio = unload.seconds / unload.wireSeconds;
  std::printf("full unload, %d records, line paced at %d baud: %.2f s, wire both ways %.2f s, "
              "elapsed/wire %.3f (goal <= %.2f)%s\n",
              records, baud, unload.seconds, unload.wireSeconds, ratio, goal,
              unload.ok ? "" : "  [FAILED]");
}

void Dump(int paceBaud, int speedIndex, int baud) {
  constexpr std::size_t kSize = 65536;
  std::vector<std::string> args{"--dump-size", std::to_string(kSize), "--dump-delay-ms", "0"};
  if (paceBaud > 0) args.insert(args.end(), {"--baud", std::to_string(paceBaud)});
  Rig rig(args, speedIndex);
  // From the first progress label to the last: bytes flowing, not the closing silence.
  Clock::time_point first{}, last{};
  unsigned flowed = 0;
  std::string shown;
  rig.pump.hook = [&] {
    const auto& label = rig.service.form.Label9;
    if (!label.visible || label.caption == shown) return;
    shown = label.caption;
    if (first == Clock::time_point{}) first = Clock::now();
    last = Clock::now();
    flowed += shown == lmk::cp1251("Начало выгрузки") ? 0 : 151;
  };
  lmk::RunRomDump(rig.service);
  const auto stored = std::filesystem::file_size(rig.folder.path() / "err_file" / "pzu.dmp");
  const double rate = flowed / Seconds(last - first);
  // Each ROM byte waits for the echo of the one before: on a paced line every byte
  // crosses twice, so half the line's rate is the most the stream can reach.
  std::printf("ROM dump, %zu bytes stored, program at %d baud, line %s: %.0f bytes/s, "
              "%.2f x the line's %d bytes/s one way (an echoed stream: at most 0.50)\n",
              static_cast<std::size_t>(stored), baud,
              paceBaud > 0 ? ("paced at " + std::to_string(paceBaud)).c_str() : "unpaced", rate,
              rate / (baud / 10.0), baud / 10);
}

}  // namespace

int main() {
  ZeroLatencyUnload();
  PacedUnload(2000, 115200, 7, 1.10);
  PacedUnload(200, 9600, 3, 1.03);
  Dump(0, 6, 57600);
  Dump(57600, 6, 57600);
  return 0;
}
