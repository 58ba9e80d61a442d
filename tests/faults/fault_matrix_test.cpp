#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "result_messages.h"
#include "sim_codec.h"
#include "tables_fixture.h"

namespace lmk::test {
namespace {

// What the terminal does wrong, switched on just before the operation.
struct Fault {
  std::string name;
  std::function<void(sim::Faults&, InProcessLine&)> arm;
};

// One cell: the operation, the fault, the result code whose message the window shows, and
// the longest the operation may take on the virtual clock.
struct Cell {
  std::string operation;
  std::string fault;
  ResultCode code;
  std::uint32_t longestMs;
};

sim::FrameFault Split() { return sim::FrameFault::Split(3, 40); }

const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults{
      {"None", [](sim::Faults&, InProcessLine&) {}},
      {"Silence", [](sim::Faults& f, InProcessLine&) { f.silent = true; }},
      {"Nak", [](sim::Faults& f, InProcessLine&) { f.refuseNext = sim::kNak; }},
      {"Can", [](sim::Faults& f, InProcessLine&) { f.refuseNext = sim::kCan; }},
      {"B", [](sim::Faults& f, InProcessLine&) { f.refuseNext = 'B'; }},
      {"F", [](sim::Faults& f, InProcessLine&) { f.refuseNext = 'F'; }},
      {"BadCheckByteOnStatus", [](sim::Faults& f, InProcessLine&) { f.nextFrame = sim::FrameFault::CorruptCheckByte(); }},
      {"BadCheckByteOnAnswer", [](sim::Faults& f, InProcessLine&) { f.nextAnswer = sim::FrameFault::CorruptCheckByte(); }},
      {"NoiseFirst", [](sim::Faults& f, InProcessLine&) { f.nextFrame = sim::FrameFault::Noise({0x55, 0x00, 0xAA}); }},
      {"StrayStx", [](sim::Faults& f, InProcessLine&) { f.nextAnswer = sim::FrameFault::StrayStx(); }},
      {"SplitWithGaps", [](sim::Faults& f, InProcessLine&) { f.nextAnswer = Split(); }},
      {"Late", [](sim::Faults& f, InProcessLine&) { f.delayMs = 500; }},
      {"HungUp", [](sim::Faults&, InProcessLine& line) { line.FailWrites(true); }},
  };
  return faults;
}

const Fault& FaultNamed(const std::string& name) {
  for (const auto& fault : Faults()) {
    if (fault.name == name) return fault;
  }
  throw std::invalid_argument(name);
}

// The buttons among the visible controls.
std::set<std::string> Buttons(const std::set<std::string>& visible) {
  std::set<std::string> buttons;
  for (const auto& name : visible) {
    if (name.rfind("BitBtn", 0) == 0) buttons.insert(name);
  }
  return buttons;
}

std::vector<std::string> MessagesOf(ResultCode code) {
  const auto message = ResultMessage(code);
  return message ? std::vector<std::string>{*message} : std::vector<std::string>{};
}

// A read or write of one table entry: the register it needs, the group and entry chosen,
// and what the engineer types or picks before the click.
struct EntryOperation {
  std::string name;
  int model;
  int group;
  int entry;
  bool write;
  std::string typed;    // into Edit1 before a write
  int listChoice;       // position of nastr before a write; -1: none
  bool writeShownAfter;  // a register setting offers its write once a read was tried
  std::uint32_t extraMs = 0;  // a second exchange after the first: the barcode write-back
};

// One group per shape of request and reply: texts, numbers, keys, terminal settings with
// parts, the barcode layouts read and written back, register settings.
const std::vector<EntryOperation>& EntryOperations() {
  static const std::vector<EntryOperation> operations{
      {"ReadPlainGroup", 250, 1, 0, false, "", -1, false},
      {"WritePlainGroup", 250, 1, 0, true, "5", -1, false},
      {"ReadTaxRate", 250, 6, 0, false, "", -1, false},
      {"WriteTaxRate", 250, 6, 0, true, "18", -1, false},
      {"ReadKey", 250, 9, 5, false, "", -1, false},
      {"WriteKey", 250, 9, 5, true, "7", -1, false},
      {"ReadTerminalList", 250, 8, 1, false, "", -1, false},
      {"WriteTerminalList", 250, 8, 1, true, "", 5, false},
      {"ReadTerminalNumber", 250, 8, 17, false, "", -1, false},
      {"WriteTerminalNumber", 250, 8, 17, true, "45", -1, false},
      {"ReadBarcodeLayouts", 250, 8, 61, false, "", -1, false, 1000},
      {"ReadRegisterList", 6, 13, 37, false, "", -1, true},
      {"WriteRegisterList", 6, 13, 37, true, "", 1, false},
      {"ReadRegisterNumber", 250, 13, 1, false, "", -1, true},
      {"WriteRegisterNumber", 250, 13, 1, true, "42", -1, false},
  };
  return operations;
}

const EntryOperation* EntryOperationNamed(const std::string& name) {
  for (const auto& operation : EntryOperations()) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

class FaultMatrixTest : public TablesTest, public ::testing::WithParamInterface<Cell> {
 protected:
  // Brings the window to where the operation's click is.
  void Prepare(const std::string& operation) {
    if (operation == "Connect") {
      Start();
      Edit1Change(service, "1234");
      return;
    }
    const EntryOperation& entry = *EntryOperationNamed(operation);
    Connect(entry.model);
    Choose(entry.group, entry.entry);
    if (entry.write) {
      // A register setting's write is offered once its read was tried.
      if (entry.group == 13) Read();
      if (entry.listChoice >= 0) nastrChange(service, entry.listChoice);
      Edit1Change(service, entry.typed);
    }
  }

  void Click(const std::string& operation) {
    if (operation == "Connect") return BitBtn2Click(service);
    if (EntryOperationNamed(operation)->write) return BitBtn4Click(service);
    Read();
  }

  // The buttons the operation leaves: those it found, and for a register setting its write.
  std::set<std::string> ButtonsAfter(const std::string& operation,
                                     std::set<std::string> before) const {
    const EntryOperation* entry = EntryOperationNamed(operation);
    if (entry != nullptr && entry->writeShownAfter) before.insert("BitBtn4");
    return before;
  }
};

TEST_P(FaultMatrixTest, ShowsTheMessageWithinTheTriesAndRestoresTheWindow) {
  const Cell& c = GetParam();
  Prepare(c.operation);
  dialogs.Clear();
  const auto buttonsBefore = Buttons(VisibleControls(service.form));
  FaultNamed(c.fault).arm(terminal.faults(), line);
  const std::uint32_t start = clock.Now();
  Click(c.operation);
  const std::uint32_t took = clock.Now() - start;
  RecordProperty("virtual_ms", static_cast<int>(took));
  EXPECT_EQ(Shown(), MessagesOf(c.code));
  EXPECT_LE(took, c.longestMs);
  EXPECT_FALSE(service.port.IsOpen());
  const bool connected = c.operation == "Connect" && c.code == kOk;
  if (!connected) {
    EXPECT_EQ(Buttons(VisibleControls(service.form)), ButtonsAfter(c.operation, buttonsBefore));
  }
}

// Longest waits on the virtual clock, each the sum of the tries of the waits involved.
constexpr std::uint32_t kPromptMs = 200;         // a refusal ends the exchange at once
constexpr std::uint32_t kSoundMs = 1000;         // a reply that comes, if damaged in framing or late
constexpr std::uint32_t kAnswerTriesMs = 2000;   // no frame at all to a request with an answer
constexpr std::uint32_t kWriteTriesMs = 3100;    // no status to a write, then its confirmation
constexpr std::uint32_t kSecondPhaseMs = 21000;  // a status came, then the answer never whole

// The code and the longest wait of one cell, before what a second exchange adds.
Cell BareCellOf(const std::string& operation, const std::string& fault) {
  const EntryOperation* entry = EntryOperationNamed(operation);
  const bool write = entry != nullptr && entry->write;
  if (fault == "Silence" || fault == "HungUp") {
    return {operation, fault, kNoAnswer, write ? kWriteTriesMs : kAnswerTriesMs};
  }
  if (fault == "BadCheckByteOnAnswer") {
    // A write has no answer frame, so the fault never hits it.
    return write ? Cell{operation, fault, kOk, kSoundMs} : Cell{operation, fault, kNoAnswer, kSecondPhaseMs};
  }
  if (fault == "BadCheckByteOnStatus" && write) return {operation, fault, kNoAnswer, kSecondPhaseMs};
  if (fault == "Nak") return {operation, fault, kRefusedNak, kPromptMs};
  if (fault == "Can") return {operation, fault, kRefusedCan, kPromptMs};
  if (fault == "B") return {operation, fault, kRefusedB, kPromptMs};
  if (fault == "F") return {operation, fault, kRefusedF, kPromptMs};
  return {operation, fault, kOk, kSoundMs};
}

Cell CellOf(const std::string& operation, const std::string& fault) {
  Cell cell = BareCellOf(operation, fault);
  if (const EntryOperation* entry = EntryOperationNamed(operation)) cell.longestMs += entry->extraMs;
  return cell;
}

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (const auto& fault : Faults()) cells.push_back(CellOf("Connect", fault.name));
  for (const auto& operation : EntryOperations()) {
    for (const auto& fault : Faults()) cells.push_back(CellOf(operation.name, fault.name));
  }
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& param) {
  return param.param.operation + "_" + param.param.fault;
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultMatrixTest, ::testing::ValuesIn(AllCells()), CellName);

}  // namespace
}  // namespace lmk::test
