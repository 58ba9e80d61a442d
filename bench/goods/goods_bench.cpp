// Goods load and unload against the simulator over a pseudo-terminal: figures as ratios
// against the pauses the exchange itself makes, or against the wire time of every byte
// both ways on a line the simulator paces at the rate, measured in the same run.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "counting_line.h"
#include "cp1251.h"
#include "goods_file_reader.h"
#include "goods_handlers.h"
#include "goods_operations.h"
#include "record_editor.h"
#include "result_codes.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "spr_line.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "tov_record.h"

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;

// Answers every editor request with a cancel, so a run that reaches the record editor carries on
// without anyone at the keyboard.
class NoEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(GoodsRecord&, EditorMode) override { return kOutcomeCancel; }
};

double Ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Zero-pads to `width`: Digits(21, 10) gives "0000000021". The value must fit in `width` digits.
std::string Digits(long value, std::size_t width) {
  std::string text = std::to_string(value);
  return std::string(width - text.size(), '0') + text;
}

// Each record is 80 bytes, hence the reserve. It holds "7", 13 and then 8 digits of the number,
// the name cut or space-padded to 40 bytes, 10 digits of seven times the number, "030120" and
// CRLF. Record 3 carries 0000000000003, 00000003 and 0000000021.
std::string TovFile(int records) {
  std::string file;
  file.reserve(static_cast<std::size_t>(records) * 80);
  for (int i = 1; i <= records; ++i) {
    std::string name = cp1251("Товар номер ") + std::to_string(i);
    name.resize(40, ' ');
    file += "7" + Digits(i, 13) + Digits(i, 8) + name + Digits(i * 7L, 10) + "030120\r\n";
  }
  return file;
}

std::string SprFile(int lines) {
  std::string file = "*1;VAT;1;2\r\n";
  for (int i = 2; i <= lines; ++i) {
    file += std::to_string(i) + ";46" + std::to_string(i) + ";Tea " + std::to_string(i) +
            ";x;12.5;x;x;x;3;x;1;;;;;;;\r\n";
  }
  return file;
}

// Binary mode writes the CRLF endings byte for byte, which the round-trip comparison depends on.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The time of `count` tick waits with the pump the runs use: the floor of the exchange.
double TickWaitsMs(test::SteadyPump& pump, int count) {
  const auto start = Clock::now();
  // One PumpWait(pump, 0) is one tick wait. The load's floor asks for 2 x records of them and the
  // unload's for records.
  for (int i = 0; i < count; ++i) PumpWait(pump, 0);
  // The pump owes its pauses until the port is next used: the floor sleeps them off too.
  pump.Settle();
  return Ms(start);
}

// Timings and byte counts of one load followed by one unload on a single simulator. If the port
// does not open, the Run comes back zeroed with ok false.
struct Run {
  double loadFloorMs = 0;    // two tick waits a record, measured just before the load
  double unloadFloorMs = 0;  // one tick wait a record, measured just before the unload
  double loadMs = 0;
  double unloadMs = 0;
  std::uint64_t loadBytes = 0;  // both directions
  std::uint64_t unloadBytes = 0;
  bool ok = false;
};

// Loads `records` records of a fresh simulator and unloads them again.
Run LoadAndUnload(const std::filesystem::path& folder, const std::filesystem::path& tov, int records,
                  int baud, int lineBaud) {
  // `baud` sets the simulator's pacing and `lineBaud` the port's rate. Main passes 0 here for the
  // run compared with tick waits, and Paced passes the same rate for both.
  std::vector<std::string> args{"--latency", "0", "--baud", std::to_string(baud)};
  test::SimulatorProcess simulator(folder, 1, args);
  test::CountingLine line(folder);
  test::SteadyPump pump;
  test::ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  NoEditor editor;
  GoodsOperations goods;
  service.state.WorkingFolder = folder;
  service.state.TableGroup = 10;
  Run run;
  if (service.port.OpenPort(1, lineBaud) != 0) return run;
  dialogs.ChooseNextFile(tov);
  service.state.EntryIndex = 0;
  run.loadFloorMs = TickWaitsMs(pump, 2 * records);
  auto start = Clock::now();
  const ResultCode loaded = RunGoodsEntry(service, goods, editor, GoodsOperation::kFullLoad, kModeRun);
  run.loadMs = Ms(start);
  // The line's counter is cumulative, so the unload's share is what it has grown by since this
  // point.
  run.loadBytes = line.bytes();
  dialogs.ChooseNextFile(folder / "bd_tovar" / "out.tov");
  // Unloads the whole range, e.g. "1-60000" for the default count, into out.tov.
  service.state.EntryIndex = 5;
  service.state.ValueText = "1-" + std::to_string(records);
  run.unloadFloorMs = TickWaitsMs(pump, records);
  start = Clock::now();
  const ResultCode unloaded = RunGoodsEntry(service, goods, editor, GoodsOperation::kUnload, kModeRun);
  run.unloadMs = Ms(start);
  run.unloadBytes = line.bytes() - run.loadBytes;
  // Both files are read whole. ok needs the unload to reproduce the loaded file byte for byte,
  // CRLF endings included.
  std::ifstream out(folder / "bd_tovar" / "out.tov", std::ios::binary);
  const std::string copy((std::istreambuf_iterator<char>(out)), {});
  std::ifstream in(tov, std::ios::binary);
  const std::string original((std::istreambuf_iterator<char>(in)), {});
  run.ok = loaded == kOk && unloaded == kOk && copy == original;
  return run;
}

// Times opening the file and reading fixed kTovRecordSize chunks until a read comes back short.
// The true comparisons add 1 each, counting the records CheckTovRecord rates good.
double TovCheckMs(const std::filesystem::path& tov) {
  const auto start = Clock::now();
  GoodsFileReader reader;
  reader.Open(tov);
  std::string record;
  int good = 0;
  while (reader.Read(kTovRecordSize, record) == kTovRecordSize) good += CheckTovRecord(record) == TovCheck::kGood;
  const double ms = Ms(start);
  std::printf("  .tov check of %d records: %.1f ms\n", good, ms);
  return ms;
}

// Times reading every line. Lines starting with '*' also fill the tax table before ParseSprLine
// sees them, and only the lines it reports as records are counted.
double SprParseMs(const std::filesystem::path& spr) {
  const auto start = Clock::now();
  GoodsFileReader reader;
  reader.Open(spr);
  TaxGroupTable taxes;
  std::string line;
  std::string image;
  int records = 0;
  while (ReadGoodsLine(reader, line) == kLineRead) {
    if (line.starts_with('*')) ParseTaxLine(line, taxes);
    records += ParseSprLine(line, taxes, image) == kSprRecord;
  }
  const double ms = Ms(start);
  std::printf("  .spr parse of %d record lines: %.1f ms\n", records, ms);
  return ms;
}

void Paced(const std::filesystem::path& folder, const std::filesystem::path& tov, int records, int baud) {
  const Run run = LoadAndUnload(folder, tov, records, baud, baud);
  // Wire time takes 10 bits a byte in both directions: 11520 bytes at 115200 baud come to 1000 ms.
  const double loadWire = static_cast<double>(run.loadBytes) * 10000.0 / baud;
  const double unloadWire = static_cast<double>(run.unloadBytes) * 10000.0 / baud;
  std::printf("  %d baud, %d records%s: load %.0f ms / wire %.0f ms = %.3f; unload %.0f ms / wire %.0f ms = %.3f\n",
              baud, records, run.ok ? "" : " (FAILED)", run.loadMs, loadWire, run.loadMs / loadWire,
              run.unloadMs, unloadWire, run.unloadMs / unloadWire);
}

// Runs the file timings, then one unpaced round trip with ratios to the tick-wait floors. After
// that come paced runs at 115200 and 9600, each rewriting bench.tov with its own count on a fresh
// simulator.
int Main(int records, int paced115200, int paced9600) {
  test::TempDir folder;
  std::filesystem::create_directories(folder.path() / "bd_tovar");
  const auto tov = folder.path() / "bd_tovar" / "bench.tov";
  const auto spr = folder.path() / "bd_tovar" / "bench.spr";
  Write(tov, TovFile(records));
  Write(spr, SprFile(records));
  std::printf("goods: %d records\n", records);
  const bool filesFast = TovCheckMs(tov) < 1000 && SprParseMs(spr) < 1000;

  const Run run = LoadAndUnload(folder.path(), tov, records, 0, 115200);
  const double loadFloor = run.loadFloorMs;
  const double unloadFloor = run.unloadFloorMs;
  std::printf("  load:   %.0f ms, %.3f ms/record, %.2f x the %.0f ms of two tick waits a record\n",
              run.loadMs, run.loadMs / records, run.loadMs / loadFloor, loadFloor);
  std::printf("  unload: %.0f ms, %.3f ms/record, %.2f x the %.0f ms of one tick wait a record\n",
              run.unloadMs, run.unloadMs / records, run.unloadMs / unloadFloor, unloadFloor);
  std::printf("  round trip byte-identical: %s\n", run.ok ? "yes" : "NO");
  Write(tov, TovFile(paced115200));
  Paced(folder.path(), tov, paced115200, 115200);
  Write(tov, TovFile(paced9600));
  Paced(folder.path(), tov, paced9600, 9600);
  // The paced runs are only printed. The exit code rests on the unpaced round trip and the file
  // timings.
  return run.ok && filesFast ? 0 : 1;
}

}  // namespace
}  // namespace lmk

int main(int argc, char** argv) {
  // Arguments: the record count for the files and the unpaced run, then the counts for the 115200
  // and 9600 paced runs, defaulting to 60000, 1000 and 100.
  const int records = argc > 1 ? std::atoi(argv[1]) : 60000;
  const int paced115200 = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int paced9600 = argc > 3 ? std::atoi(argv[3]) : 100;
  return lmk::Main(records, paced115200, paced9600);
}
