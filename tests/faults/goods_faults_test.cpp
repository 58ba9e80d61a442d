/*
 * Runs both goods find requests, by slot number and by code, against each simulated terminal
 * fault, checking the result code, the time taken on the virtual clock and that Label5 ends
 * hidden. Cells() pairs every fault row with both entries, and each test fills the goods with
 * Fill(15), arms the fault, then times Run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "goods_fixture.h"
#include "catalogue.h"
#include "result_codes.h"
#include "sim_codec.h"

namespace lmk::test {
namespace {

constexpr int kByCode = 3;
constexpr int kByNumber = 4;

// A goods request (find by slot number, find by code) against one fault: its code, and the
// longest it may take on the virtual clock.
struct GoodsCell {
  std::string name;
  int entry;
  std::string text;
  std::function<void(sim::Faults&)> arm;
  ResultCode code;
  std::uint32_t longestMs;
};

// Upper bounds in virtual ms: a refusal ends at once, while damaged or late replies still fit
// within kSoundMs.
constexpr std::uint32_t kPromptMs = 300;
constexpr std::uint32_t kSoundMs = 2500;  // the request, its pauses and the slot shown
constexpr std::uint32_t kAnswerTriesMs = 2000;
// Bound for a status that came but an answer that never arrived whole, as with a corrupted check
// byte.
constexpr std::uint32_t kSecondPhaseMs = 21000;

class GoodsFaultTest : public GoodsTest, public ::testing::WithParamInterface<GoodsCell> {};

TEST_P(GoodsFaultTest, EndsWithTheFaultsCodeWithinTheTries) {
  const GoodsCell& c = GetParam();
  Fill(15);
  // The fault is armed after Fill(15) and before the clock is read, so the bound covers only Run.
  c.arm(terminal.faults());
  const std::uint32_t start = clock.Now();
  EXPECT_EQ(Run(c.entry, kModeFind, c.text), c.code);
  EXPECT_LE(clock.Now() - start, c.longestMs);
  EXPECT_FALSE(service.form.Label5.visible);
}

// Eleven fault rows times two entries gives 22 cells, each carrying its fault's expected code and
// bound unchanged.
std::vector<GoodsCell> Cells() {
  struct Fault {
    std::string name;
    std::function<void(sim::Faults&)> arm;
    ResultCode code;
    std::uint32_t longestMs;
  };
  const std::vector<Fault> faults{
      {"None", [](sim::Faults&) {}, kOk, kSoundMs},
      {"Silence", [](sim::Faults& f) { f.silent = true; }, kNoAnswer, kAnswerTriesMs},
      {"Nak", [](sim::Faults& f) { f.refuseNext = sim::kNak; }, kRefusedNak, kPromptMs},
      {"Can", [](sim::Faults& f) { f.refuseNext = sim::kCan; }, kRefusedCan, kPromptMs},
      {"B", [](sim::Faults& f) { f.refuseNext = 'B'; }, kRefusedB, kPromptMs},
      {"F", [](sim::Faults& f) { f.refuseNext = 'F'; }, kRefusedF, kPromptMs},
      {"BadCheckByteOnAnswer", [](sim::Faults& f) { f.nextAnswer = sim::FrameFault::CorruptCheckByte(); },
       kNoAnswer, kSecondPhaseMs},
      {"NoiseFirst", [](sim::Faults& f) { f.nextFrame = sim::FrameFault::Noise({0x55, 0x00, 0xAA}); }, kOk,
       kSoundMs},
      {"StrayStx", [](sim::Faults& f) { f.nextAnswer = sim::FrameFault::StrayStx(); }, kOk, kSoundMs},
      {"SplitWithGaps", [](sim::Faults& f) { f.nextAnswer = sim::FrameFault::Split(3, 40); }, kOk, kSoundMs},
      {"Late", [](sim::Faults& f) { f.delayMs = 500; }, kOk, kSoundMs},
  };
  std::vector<GoodsCell> cells;
  for (const auto& fault : faults) {
    // Names are prefixed by entry so each cell's name is distinct, for example ByNumberNone and
    // ByCodeNone.
    cells.push_back({"ByNumber" + fault.name, kByNumber, "15", fault.arm, fault.code, fault.longestMs});
    cells.push_back({"ByCode" + fault.name, kByCode, "15", fault.arm, fault.code, fault.longestMs});
  }
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Cells, GoodsFaultTest, ::testing::ValuesIn(Cells()), CaseName<GoodsCell>);

}  // namespace
}  // namespace lmk::test
