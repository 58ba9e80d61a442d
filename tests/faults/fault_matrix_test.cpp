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
  int code;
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

std::vector<std::string> MessagesOf(int code) {
  const auto message = ResultMessage(code);
  return message ? std::vector<std::string>{*message} : std::vector<std::string>{};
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
    Connect();
    Choose(1);
  }

  void Click(const std::string& operation) {
    if (operation == "Connect") BitBtn2Click(service);
    if (operation == "ReadPlainGroup") Read();
    if (operation == "WritePlainGroup") Write("5");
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
  EXPECT_EQ(Shown(), MessagesOf(c.code));
  EXPECT_LE(took, c.longestMs);
  EXPECT_FALSE(service.port.IsOpen());
  const bool connected = c.operation == "Connect" && c.code == kOk;
  if (!connected) {
    EXPECT_EQ(Buttons(VisibleControls(service.form)), buttonsBefore);
  }
}

// Longest waits on the virtual clock, each the sum of the tries of the waits involved.
constexpr std::uint32_t kPromptMs = 200;         // a refusal ends the exchange at once
constexpr std::uint32_t kSoundMs = 1000;         // a reply that comes, if damaged in framing or late
constexpr std::uint32_t kAnswerTriesMs = 2000;   // no frame at all to a request with an answer
constexpr std::uint32_t kWriteTriesMs = 3100;    // no status to a write, then its confirmation
constexpr std::uint32_t kSecondPhaseMs = 21000;  // a status came, then the answer never whole

Cell CellOf(const std::string& operation, const std::string& fault) {
  const bool write = operation == "WritePlainGroup";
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

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (const std::string operation : {"Connect", "ReadPlainGroup", "WritePlainGroup"}) {
    for (const auto& fault : Faults()) cells.push_back(CellOf(operation, fault.name));
  }
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& param) {
  return param.param.operation + "_" + param.param.fault;
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultMatrixTest, ::testing::ValuesIn(AllCells()), CellName);

}  // namespace
}  // namespace lmk::test
