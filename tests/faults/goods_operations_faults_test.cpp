#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <ostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "goods_operations.h"
#include "goods_only_operations.h"
#include "goods_scripts.h"
#include "result_messages.h"
#include "sim_codec.h"
#include "tables_fixture.h"

namespace lmk::test {
namespace {

using sim::GoodsFaultKind;

constexpr int kRecords = 12;
constexpr int kFaultRecord = 5;

// Waits on the virtual clock at 9600 baud. A silent try is a 40 ms read timeout, plus the
// pump's rounds around it: at most 45 ms. A wait that runs out sums its tries and pauses.
constexpr std::uint32_t kReadTimeoutMs = 40;
constexpr std::uint32_t kTryMs = 45;

struct Wait {
  std::uint32_t tries;
  std::uint32_t pauseMs;
  constexpr std::uint32_t LongestMs() const { return tries * (kTryMs + pauseMs); }
  constexpr std::uint32_t ShortestMs() const { return tries * kReadTimeoutMs; }
};

constexpr Wait kConfirmation{50, 1};    // AwaitConfirmation: 50 tries, 1 ms apart
constexpr Wait kAbortable{30, 15};      // AwaitAnswerAbortable's first phase: 30 tries, 15 ms apart
constexpr Wait kAnswer{50, 15};         // AwaitAnswer's first phase: 50 tries, 15 ms apart
constexpr Wait kSecondPhase{300, 25};   // AwaitAnswer's second phase: 300 tries, 25 ms apart

// How far an operation got: nothing carried out, stopped just before the faulted request
// took effect, the faulted request carried out though its reply was lost, or all of it.
enum class Progress { kNone, kBeforeFault, kThroughFault, kWhole };

// Where a fault strikes: the operation's first request, or its midway request (record 5
// of a load or unload, the write of an edit or an add, the clear itself).
enum class Where { kStart, kMidway };

struct Fault {
  std::string name;
  Where where;
  std::optional<GoodsFaultKind> kind;  // the goods hook at the midway request
  std::uint8_t status = 0;
};

// One goods operation of the window: its entry and button, what it is given, and where
// its midway faults strike.
struct Operation {
  std::string name;
  int entry;
  void (*click)(Service&, const Catalogue&);
  std::string edit;
  std::string command;  // the midway request...
  int nth;              // ...is the nth of its command
  int requestsBefore;   // requests the operation sends before it
  bool startFaults;     // false where the first request is another row's
  std::uint32_t soundMs;  // a run without fault, with room to spare
  Wait first;             // the first request's wait
  Wait midway;            // the midway request's wait
  Wait afterBadCheck;     // what it waits for when its reply's first frame is dropped
  int replacedSlot = 0;   // the slot an edit or an add over its code deletes first
  std::string written{};  // the record an edit or an add writes
};

const std::vector<Fault>& AllFaults() {
  using K = GoodsFaultKind;
  static const std::vector<Fault> faults{
      {"None", Where::kStart, std::nullopt},
      {"SilenceFromStart", Where::kStart, K::kSilenceOn},
      {"NakAtStart", Where::kStart, K::kRefuse, sim::kNak},
      {"CanAtStart", Where::kStart, K::kRefuse, sim::kCan},
      {"BAtStart", Where::kStart, K::kRefuse, 'B'},
      {"FAtStart", Where::kStart, K::kRefuse, 'F'},
      {"SilenceFromMidway", Where::kMidway, K::kSilenceOn},
      {"NakMidway", Where::kMidway, K::kRefuse, sim::kNak},
      {"CanMidway", Where::kMidway, K::kRefuse, sim::kCan},
      {"BMidway", Where::kMidway, K::kRefuse, 'B'},
      {"FMidway", Where::kMidway, K::kRefuse, 'F'},
      {"BadCheckByteMidway", Where::kMidway, K::kBadCheckByte},
      {"NoiseMidway", Where::kMidway, K::kNoise},
      {"StrayStxMidway", Where::kMidway, K::kStrayStx},
      {"SplitWithGapsMidway", Where::kMidway, K::kSplit},
      {"LateMidway", Where::kMidway, K::kLate},
      {"HungUpMidway", Where::kMidway, std::nullopt},
  };
  return faults;
}

// Sound runs on the virtual clock: twelve exchanges of a few ms each and the pauses the
// requests make; an edit shows the slot number for 600 ms before the editor opens.
const std::vector<Operation>& AllOperations() {
  static const std::vector<Operation> operations{
      {"LoadTov", 0, BitBtn5Click, "", "25", kFaultRecord, kFaultRecord - 1, true, 1000,
       kConfirmation, kConfirmation, kConfirmation},
      {"LoadSpr", 0, BitBtn5Click, "", "25", kFaultRecord, kFaultRecord - 1, true, 1000,
       kConfirmation, kConfirmation, kConfirmation},
      // Every record went; the fault strikes the end-of-load record.
      {"LoadTovEnd", 0, BitBtn5Click, "", "25", kRecords + 1, kRecords, false, 1000,
       kConfirmation, kConfirmation, kConfirmation},
      // The unload reads slot 1 once before its dialog: slot 5 is the sixth read.
      {"Unload", 5, BitBtn5Click, "1-12", "24", kFaultRecord + 1, kFaultRecord, true, 1000,
       kAbortable, kAbortable, kAbortable},
      {"Clear", 6, BitBtn5Click, "", "20", 1, 0, true, 500, kAnswer, kAnswer, kSecondPhase},
      // Read slot 5, delete it, write the edited record.
      {"Edit", 4, BitBtn9Click, "5", "23", 1, 2, true, 1500, kAbortable, kAnswer, kSecondPhase,
       5, Image("5", "Edited")},
      // Look the code up, write the new record.
      {"Add", 2, BitBtn5Click, "", "23", 1, 1, true, 500, kAbortable, kAnswer, kSecondPhase, 0,
       Image("99", "Added")},
      // Look the code up, find it in slot 3, read that, delete it, write the new record.
      {"AddOverCode", 2, BitBtn5Click, "", "23", 1, 3, false, 500, kAbortable, kAnswer,
       kSecondPhase, 3, Image("3", "Added")},
  };
  return operations;
}

template <class Row>
const Row& Named(const std::vector<Row>& rows, const std::string& name) {
  for (const auto& row : rows) {
    if (row.name == name) return row;
  }
  throw std::invalid_argument(name);
}

struct Cell {
  std::string operation;
  std::string fault;
  ResultCode code = kOk;
  Progress progress = Progress::kWhole;
  std::uint32_t longestMs = 0;
  std::uint32_t shortestMs = 0;
  std::vector<std::string> before;  // messages the operation shows before the dispatch's
  bool restored = false;            // the replaced record was written back
};

void PrintTo(const Cell& c, std::ostream* os) { *os << c.operation << "_" << c.fault; }

std::string SprLine(int i) {
  const std::string n = std::to_string(i);
  // Code, barcode, name, -, price, -, -, -, department, -, tax group, then seven more.
  return n + ";" + n + ";Milk;x;12.50;x;x;x;03;x;0;x;x;x;x;x;x;x\r\n";
}

bool IsLoad(const Operation& op) { return op.name.starts_with("Load"); }
bool IsAdd(const Operation& op) { return op.name.starts_with("Add"); }

std::string SprImage(int i) { return Image(std::to_string(i), "Milk", "0000001250", "0000"); }
std::string TovImage(int i) { return Image(std::to_string(i)); }

std::vector<std::string> MessagesOf(ResultCode code) {
  const auto message = ResultMessage(code);
  return message ? std::vector<std::string>{*message} : std::vector<std::string>{};
}

class GoodsMatrixTest : public TablesTest, public ::testing::WithParamInterface<Cell> {
 protected:
  void Prepare(const Operation& op) {
    std::filesystem::create_directories(folder.path() / "bd_tovar");
    Connect();
    ASSERT_EQ(line.lastBaud(), 9600);
    Choose(10, op.entry);
    if (!op.edit.empty()) Edit1Change(service, op.edit);
    if (IsLoad(op)) {
      const bool tov = op.name != "LoadSpr";
      std::string bytes;
      for (int i = 1; i <= kRecords; ++i) bytes += tov ? TovRecord(TovImage(i)) : SprLine(i);
      input = folder.path() / "bd_tovar" / (tov ? "in.tov" : "in.spr");
      WriteBytes(input, bytes);
      dialogs.ChooseNextFile(input);
      return;
    }
    for (int i = 1; i <= kRecords; ++i) base().Store(TovImage(i));
    if (op.name == "Unload") dialogs.ChooseNextFile(output);
    if (op.name == "Edit") editor.Then([](GoodsRecord& r) {
      r.name = "Edited";
      return kOutcomeSave;
    });
    if (IsAdd(op)) editor.Then([image = op.written](GoodsRecord& r) {
      r = SplitGoodsImage(image);
      return kOutcomeSave;
    });
  }

  void Arm(const Operation& op, const Fault& fault) {
    if (fault.where == Where::kStart) {
      if (fault.kind == GoodsFaultKind::kSilenceOn) terminal.faults().silent = true;
      if (fault.kind == GoodsFaultKind::kRefuse) terminal.faults().refuseNext = fault.status;
      return;
    }
    if (fault.kind) {
      base().Arm(op.command, op.nth, {*fault.kind, fault.status});
      return;
    }
    // Hung up: every write fails once the requests before the midway one have gone.
    const std::size_t sentBefore = terminal.requests().size() + static_cast<std::size_t>(op.requestsBefore);
    if (op.requestsBefore == 0) line.FailWrites(true);
    pump.OnPump([this, sentBefore](std::uint64_t) {
      if (terminal.requests().size() >= sentBefore) line.FailWrites(true);
    });
  }

  // The live records of the terminal, in slot order.
  std::vector<std::string> Live() {
    std::vector<std::string> live;
    for (std::size_t slot = 1; slot <= base().used(); ++slot) {
      if (base().Slot(slot)->front() == '7') live.push_back(*base().Slot(slot));
    }
    return live;
  }

  std::vector<std::string> ExpectedLive(const Operation& op, Progress progress, bool restored) {
    std::vector<std::string> live;
    if (IsLoad(op)) {
      const int n = progress == Progress::kNone         ? 0
                    : progress == Progress::kBeforeFault ? op.nth - 1
                    : progress == Progress::kThroughFault ? op.nth
                                                          : kRecords;
      for (int i = 1; i <= std::min(n, kRecords); ++i) {
        live.push_back(op.name == "LoadSpr" ? SprImage(i) : TovImage(i));
      }
      return live;
    }
    const bool done = progress == Progress::kThroughFault || progress == Progress::kWhole;
    if (op.name == "Clear" && done) return live;
    // A replaced slot is deleted before the write; a failed write puts it back after the
    // last slot when the terminal takes it.
    for (int i = 1; i <= kRecords; ++i) {
      if (i != op.replacedSlot || progress == Progress::kNone) live.push_back(TovImage(i));
    }
    if (done && !op.written.empty()) live.push_back(op.written);
    if (restored) live.push_back(TovImage(op.replacedSlot));
    return live;
  }

  // The unload's file: the records before the fault, whole, and nothing after.
  std::optional<std::string> ExpectedFile(Progress progress) {
    if (progress == Progress::kNone) return std::nullopt;
    const int n = progress == Progress::kWhole ? kRecords : kFaultRecord - 1;
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += TovRecord(TovImage(i));
    return bytes;
  }

  sim::GoodsBase& base() { return terminal.state().goods; }

  std::filesystem::path input;
  std::filesystem::path output = folder.path() / "bd_tovar" / "out.tov";
  ScriptedEditor editor;
  GoodsOperations goods;
  GoodsOnlyOperations operations{goods, editor};
};

TEST_P(GoodsMatrixTest, ShowsTheMessageWithinTheTriesKeepsWhatCameBeforeAndRestoresTheWindow) {
  const Cell& c = GetParam();
  const Operation& op = Named(AllOperations(), c.operation);
  Prepare(op);
  dialogs.Clear();
  const auto visibleBefore = VisibleControls(service.form);
  Arm(op, Named(AllFaults(), c.fault));
  const std::uint32_t start = clock.Now();
  op.click(service, operations);
  const std::uint32_t took = clock.Now() - start;

  auto expected = c.before;
  for (const auto& message : MessagesOf(c.code)) expected.push_back(message);
  EXPECT_EQ(Shown(), expected);
  EXPECT_LE(took, c.longestMs);
  EXPECT_GE(took, c.shortestMs);
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(VisibleControls(service.form), visibleBefore);
  EXPECT_FALSE(service.form.Label5.visible);
  EXPECT_EQ(service.session.AbortFlag, 0);
  EXPECT_EQ(base().armedLeft(), 0u) << "the midway request never came";
  EXPECT_EQ(Live(), ExpectedLive(op, c.progress, c.restored));
  if (op.name == "Unload") {
    EXPECT_EQ(ReadBytes(output), ExpectedFile(c.progress));
  }
}

// The outcome each operation ends with under each fault.
Cell CellOf(const Operation& op, const Fault& fault) {
  const bool load = IsLoad(op);
  const bool start = fault.where == Where::kStart;
  const Wait& wait = start ? op.first : op.midway;
  const Progress stopped = start ? Progress::kNone : Progress::kBeforeFault;
  Cell cell;
  cell.operation = op.name;
  cell.fault = fault.name;
  cell.code = kOk;
  cell.progress = Progress::kWhole;
  cell.longestMs = op.soundMs;
  if (fault.name == "None") return cell;
  if (fault.name == "HungUpMidway") {
    // Nothing can come back to a request that never went out: no wait at all.
    cell.code = kNoAnswer;
    cell.progress = stopped;
    return cell;
  }
  if (fault.kind == GoodsFaultKind::kSilenceOn) {
    cell.code = kNoAnswer;
    cell.progress = stopped;
    cell.longestMs += wait.LongestMs();
    cell.shortestMs = wait.ShortestMs();
    return cell;
  }
  if (fault.kind == GoodsFaultKind::kBadCheckByte) {
    // Carried out, but its only (or first) frame is dropped: the wait runs out.
    cell.code = kNoAnswer;
    cell.progress = Progress::kThroughFault;
    cell.longestMs += op.afterBadCheck.LongestMs();
    return cell;
  }
  if (fault.kind == GoodsFaultKind::kLate) {
    cell.longestMs += sim::kLateReplyMs;
    cell.shortestMs = sim::kLateReplyMs;
  }
  if (fault.kind != GoodsFaultKind::kRefuse) return cell;

  cell.progress = stopped;
  switch (fault.status) {
    case sim::kNak: cell.code = kRefusedNak; break;
    case sim::kCan: cell.code = kRefusedCan; break;
    case 'B': cell.code = kRefusedB; break;
    default: cell.code = kRefusedF; break;
  }
  // A load refused with CAN may have filled the terminal; a write refused with 'B' too.
  if (load && fault.status == sim::kCan) cell.code = kAbortedGoodsFull;
  if ((op.name == "Edit" || IsAdd(op)) && !start && fault.status == 'B') {
    cell.code = kAbortedGoodsFull;
  }
  // CAN to a slot of the unload is the end of the terminal's base.
  if (op.name == "Unload" && !start && fault.status == sim::kCan) {
    cell.code = kOk;
    cell.before = {cp1251("Достигнут конец файла БД в ЛМК")};
  }
  // CAN to the look-up of an add says the code is new: the add goes on.
  if (op.name == "Add" && start && fault.status == sim::kCan) {
    cell.code = kOk;
    cell.progress = Progress::kWhole;
  }
  return cell;
}

// A write that fails after the old slot was deleted is followed by the old record written
// back: the user is told whether it is in the terminal again.
Cell WithWriteBack(const Operation& op, const Fault& fault, Cell cell) {
  const bool writeFailed = fault.where == Where::kMidway && cell.code != kOk &&
                           fault.kind != GoodsFaultKind::kLate;
  if (op.replacedSlot == 0 || !writeFailed) return cell;
  const std::string code = std::to_string(op.replacedSlot);
  if (fault.name == "HungUpMidway" || fault.kind == GoodsFaultKind::kSilenceOn) {
    cell.before = {cp1251("Запись с кодом ") + code + cp1251(" удалена из ЛМК и не восстановлена")};
    cell.longestMs += fault.name == "HungUpMidway" ? 0 : op.midway.LongestMs();
    cell.shortestMs += fault.name == "HungUpMidway" ? 0 : op.midway.ShortestMs();
    return cell;
  }
  cell.before = {cp1251("Запись не записана, прежняя запись восстановлена")};
  cell.restored = true;
  return cell;
}

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (const auto& op : AllOperations()) {
    for (const auto& fault : AllFaults()) {
      if (op.startFaults || fault.where == Where::kMidway || fault.name == "None") {
        cells.push_back(WithWriteBack(op, fault, CellOf(op, fault)));
      }
    }
  }
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& param) {
  return param.param.operation + "_" + param.param.fault;
}

INSTANTIATE_TEST_SUITE_P(Cells, GoodsMatrixTest, ::testing::ValuesIn(AllCells()), CellName);

}  // namespace
}  // namespace lmk::test
