#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "journal_fixture.h"
#include "result_messages.h"

namespace lmk::test {
namespace {

constexpr int kFaultRecord = 7;

// A fault at record 7 of a whole unload: the code whose message is shown, whether the
// unload still ends well, and the longest it may take on the virtual clock.
struct JournalCell {
  std::string name;
  sim::RecordFaultKind kind;
  std::uint8_t status;
  int code;
  std::uint32_t longestMs;
};

// A sound unload of 119 records takes about this long; a fault adds at most its tries.
constexpr std::uint32_t kSoundUnloadMs = 40000;
constexpr std::uint32_t kFollowUpTriesMs = 21000;

// Exit, connect and "Выполнить": the buttons of the journal group, "Прервать" gone again.
const std::set<std::string> kButtonsOfTheGroup{"BitBtn1", "BitBtn2", "BitBtn5"};

std::set<std::string> Buttons(const std::set<std::string>& visible) {
  std::set<std::string> buttons;
  for (const auto& name : visible) {
    if (name.rfind("BitBtn", 0) == 0) buttons.insert(name);
  }
  return buttons;
}

class JournalUnloadFaultTest : public JournalTest, public ::testing::WithParamInterface<JournalCell> {};

TEST_P(JournalUnloadFaultTest, KeepsTheRecordsBeforeTheFaultAndRestoresTheWindow) {
  const JournalCell& c = GetParam();
  sim::RecordFault fault;
  fault.record = kFaultRecord;
  fault.kind = c.kind;
  fault.status = c.status;
  journal().fault = fault;
  const std::uint32_t start = ConsoleTest::clock.Now();
  Run(kUnloadWholeJournal);
  const std::uint32_t took = ConsoleTest::clock.Now() - start;

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(c.code)});
  EXPECT_LE(took, c.longestMs);
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(Buttons(VisibleControls(service.form)), kButtonsOfTheGroup);
  auto expected = Expected(1, c.code == kOk ? 119 : kFaultRecord - 1);
  if (c.code == kOk) expected.push_back("000120");
  EXPECT_EQ(Lines("00120045.lmk"), expected);
}

using K = sim::RecordFaultKind;

INSTANTIATE_TEST_SUITE_P(
    Cells, JournalUnloadFaultTest,
    ::testing::Values(
        JournalCell{"SilenceFromRecordK", K::kSilence, 0, kNoAnswer, kSoundUnloadMs + kFollowUpTriesMs},
        JournalCell{"Nak", K::kRefusal, 0x15, kRefusedNak, kSoundUnloadMs},
        JournalCell{"Can", K::kRefusal, 0x18, kRefusedCan, kSoundUnloadMs},
        JournalCell{"B", K::kRefusal, 'B', kRefusedB, kSoundUnloadMs},
        JournalCell{"F", K::kRefusal, 'F', kRefusedF, kSoundUnloadMs},
        JournalCell{"BadCheckByte", K::kBadCheckByte, 0, kNoAnswer, kSoundUnloadMs + kFollowUpTriesMs},
        JournalCell{"StatusFrameInstead", K::kStatusFrame, 0, kInternalError, kSoundUnloadMs},
        JournalCell{"ShortRecord", K::kShortRecord, 0, kInternalError, kSoundUnloadMs},
        JournalCell{"NoiseFirst", K::kNoise, 0, kOk, kSoundUnloadMs},
        JournalCell{"SplitWithGaps", K::kSplit, 0, kOk, kSoundUnloadMs},
        JournalCell{"Late", K::kLate, 0, kOk, kSoundUnloadMs}),
    CaseName<JournalCell>);

}  // namespace
}  // namespace lmk::test
