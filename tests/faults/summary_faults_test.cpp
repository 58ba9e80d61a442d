/*
 * Exercises the summary operation of group 14 while its information request "33" meets one fault.
 * Each cell arms the simulator's faults or the line, then clicks the run button on the virtual
 * clock. Each cell then checks: the click's duration against the cell's bound, that the only
 * message is the one for the cell's result code, that the port is closed, that the window is as
 * before minus Edit1, and that the summary file exists only on success. SetUp must run in order:
 * start, enter the password and connect, write shift reports 44 and 45, choose the table and
 * operation, then clear dialogs so only the click's messages count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "test_catalogue.h"
#include "result_messages.h"
#include "shift_reports.h"
#include "sim_codec.h"
#include "table_handlers.h"

namespace lmk::test {
namespace {

// Group 14 with the summary asking the terminal as the program does.
// The information request "33" against one fault: the code whose message is shown, and
// the longest the click may take on the virtual clock.
struct SummaryCell {
  // Used as the gtest case name through CaseName and PrintTo.
  std::string name;
  // Gets both the terminal and the line, so a cell can fault either side; Faults adapts cells that
  // touch only the terminal.
  std::function<void(sim::Terminal&, InProcessLine&)> arm;
  ResultCode code;
  // Upper bound on the click's virtual duration, checked with EXPECT_LE.
  std::uint32_t longestMs;
};

// Bound for faults that end the exchange at the first answer: refusals, hang-up, no closed shift,
// bad terminal digits.
constexpr std::uint32_t kPromptMs = 300;
// No status frame comes first, so a damaged answer costs the first phase only:
// 30 x (40 + 15) ms.
constexpr std::uint32_t kAnswerTriesMs = 2000;

class SummaryFaultTest : public ConsoleTest, public ::testing::WithParamInterface<SummaryCell> {
 protected:
  void SetUp() override {
    Start();
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    // The folder must exist before WriteShiftReport puts files into it.
    std::filesystem::create_directory(journals);
    // Two reports, shifts 44 and 45, one line each; a successful summary starts with shift 44.
    for (int shift = 44; shift <= 45; ++shift) WriteShiftReport(journals, shift, {ReportLine(1, shift)});
    typ_zagChange(service, operations, 13);
    ts_nom_kkmChange(service, operations, 1);  // "2.Сформир.общий отчет в формате Стелла"
    // Drops any messages from connecting, so the check after the click sees only its own.
    dialogs.Clear();
  }

  std::filesystem::path journals = folder.path() / "el_gurnal";
  TestCatalogue operations;
};

TEST_P(SummaryFaultTest, ShowsTheCodeAndWritesNoSummary) {
  const SummaryCell& c = GetParam();
  // Armed before the controls are captured, so arming cannot alter the expected window.
  c.arm(terminal, line);
  const auto before = VisibleControls(service.form);
  const std::uint32_t start = clock.Now();
  BitBtn5Click(service, operations);
  RecordProperty("virtual_ms", static_cast<int>(clock.Now() - start));
  EXPECT_LE(clock.Now() - start, c.longestMs);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(c.code)});
  EXPECT_FALSE(service.port.IsOpen());
  auto expected = before;
  expected.erase("Edit1");  // group 14 hides the value field after its operations
  EXPECT_EQ(VisibleControls(service.form), expected);
  const auto summary = ReadFile(SummaryFileName(journals, "0012"));
  if (c.code == kOk) {
    ASSERT_TRUE(summary);
    // Eleven bytes are "#", "12" and "44", each followed by CRLF.
    EXPECT_EQ(summary->substr(0, 11), "#\r\n12\r\n44\r\n");
  } else {
    EXPECT_FALSE(summary);
    // On failure no question is asked either, so the operation stopped before any prompt.
    EXPECT_TRUE(dialogs.questions().empty());
  }
}

void PrintTo(const SummaryCell& c, std::ostream* os) { *os << c.name; }

using Arm = std::function<void(sim::Terminal&, InProcessLine&)>;

// Wraps a function that edits sim::Faults into an Arm that leaves the line alone.
Arm Faults(std::function<void(sim::Faults&)> arm) {
  return [arm](sim::Terminal& terminal, InProcessLine&) { arm(terminal.faults()); };
}

// Cells that expect kOk still pass through noise, stray STX, split frames and a 500 ms delay
// within 1000 ms.
INSTANTIATE_TEST_SUITE_P(
    Cells, SummaryFaultTest,
    ::testing::Values(
        SummaryCell{"None", Faults([](sim::Faults&) {}), kOk, 1000},
        SummaryCell{"Silence", Faults([](sim::Faults& f) { f.silent = true; }), kNoAnswer, kAnswerTriesMs},
        SummaryCell{"Nak", Faults([](sim::Faults& f) { f.refuseNext = sim::kNak; }), kRefusedNak, kPromptMs},
        SummaryCell{"Can", Faults([](sim::Faults& f) { f.refuseNext = sim::kCan; }), kRefusedCan, kPromptMs},
        SummaryCell{"B", Faults([](sim::Faults& f) { f.refuseNext = 'B'; }), kRefusedB, kPromptMs},
        SummaryCell{"F", Faults([](sim::Faults& f) { f.refuseNext = 'F'; }), kRefusedF, kPromptMs},
        SummaryCell{"BadCheckByte",
                    Faults([](sim::Faults& f) { f.nextAnswer = sim::FrameFault::CorruptCheckByte(); }),
                    kNoAnswer, kAnswerTriesMs},
        SummaryCell{"NoiseFirst",
                    Faults([](sim::Faults& f) { f.nextFrame = sim::FrameFault::Noise({0x55, 0x00, 0xAA}); }),
                    kOk, 1000},
        SummaryCell{"StrayStx", Faults([](sim::Faults& f) { f.nextAnswer = sim::FrameFault::StrayStx(); }),
                    kOk, 1000},
        SummaryCell{"SplitWithGaps",
                    Faults([](sim::Faults& f) { f.nextAnswer = sim::FrameFault::Split(3, 40); }), kOk, 1000},
        SummaryCell{"Late", Faults([](sim::Faults& f) { f.delayMs = 500; }), kOk, 1000},
        SummaryCell{"HungUp", [](sim::Terminal&, InProcessLine& line) { line.FailWrites(true); }, kNoAnswer,
                    kPromptMs},
        SummaryCell{"NoShiftClosed",
                    [](sim::Terminal& terminal, InProcessLine&) { terminal.state().journal.shift = "0000"; },
                    kNotDone, kPromptMs},
        SummaryCell{"TerminalNotDigits",
                    Faults([](sim::Faults& f) { f.nextAnswerData = std::string("../1") + "0045" + "0"; }),
                    kInternalError, kPromptMs}),
    CaseName<SummaryCell>);

}  // namespace
}  // namespace lmk::test
