#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "journal_fixture.h"
#include "result_messages.h"
#include "zero_padded.h"

namespace lmk::test {
namespace {

// Records 1..40 hold receipts 1..5, eight records each; receipt 3 is records 17..24.
constexpr int kReceipt = 3;
constexpr int kReceiptFirst = 17;
constexpr int kReceiptLast = 24;
constexpr int kRangeFirst = 5;
constexpr int kRangeLast = 30;

std::vector<std::string> FiveReceipts() {
  std::vector<std::string> records;
  for (int n = 1; n <= 40; ++n) {
    records.push_back(ZeroPadded(n, 6) + (n % 8 == 0 ? 'Z' : 'S') + ZeroPadded(1 + (n - 1) / 8, 5) +
                      "000000100000100001");
  }
  return records;
}

// Where the fault strikes: before anything ("33" or "32" unanswered), or at record k of
// the unload.
enum class Strike { kFromStart, kAtRecord };

struct JournalFault {
  std::string name;
  Strike strike;
  sim::RecordFaultKind kind;  // for kAtRecord, unless the line hangs up
  std::uint8_t status;
  bool hangUp;  // the line takes no more bytes from record k's request on
  ResultCode code;
  std::uint32_t tries;  // virtual milliseconds the fault may add to a sound run
};

// An operation of group 11: the entry, its text, the file it writes, the records it
// holds, and the record the faults strike at.
struct UnloadOperation {
  std::string name;
  lmk::JournalOperation entry;
  std::string text;
  std::string file;
  int first;
  int last;
  int faultRecord;
  int servedFirst;  // a receipt is searched first: its records are read twice
  bool toTheEnd = false;  // a whole unload ends with the end record's number
};

struct JournalUnloadCell {
  std::string name;
  UnloadOperation operation;
  JournalFault fault;
};

void PrintTo(const JournalUnloadCell& c, std::ostream* os) { *os << c.name; }

// Exit, connect and "Выполнить": the buttons of the journal group, "Прервать" gone again.
const std::set<std::string> kButtonsOfTheGroup{"BitBtn1", "BitBtn2", "BitBtn5"};

constexpr std::uint32_t kSoundMs = 12000;          // an unload of up to 40 records
constexpr std::uint32_t kAbortableTriesMs = 2000;  // "33" or "32": 30 x (40 + 15) ms
constexpr std::uint32_t kFollowUpTriesMs = 21000;  // a record: 300 x (40 + 25) ms

std::set<std::string> Buttons(const std::set<std::string>& visible) {
  std::set<std::string> buttons;
  for (const auto& name : visible) {
    if (name.rfind("BitBtn", 0) == 0) buttons.insert(name);
  }
  return buttons;
}

class JournalUnloadFaultTest : public JournalTest,
                              public ::testing::WithParamInterface<JournalUnloadCell> {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    journal().records = FiveReceipts();
  }

  void Arm(const UnloadOperation& operation, const JournalFault& fault) {
    if (fault.strike == Strike::kFromStart) {
      terminal.faults().silent = true;
      return;
    }
    if (fault.hangUp) return HangUpBefore(operation.faultRecord, operation.servedFirst);
    sim::RecordFault recordFault;
    recordFault.record = operation.faultRecord;
    recordFault.kind = fault.kind;
    recordFault.status = fault.status;
    recordFault.servedFirst = operation.servedFirst;
    journal().fault = recordFault;
  }

  // Every write fails once the request for the record before `record` has gone out
  // `servedFirst` + 1 times: record `record` is never asked for.
  void HangUpBefore(int record, int servedFirst) {
    const auto before = Request("31" "0" + ZeroPadded(record - 1, 6));
    pump.OnPump([this, before, servedFirst](std::uint64_t) {
      const auto& sent = terminal.requests();
      if (std::count(sent.begin(), sent.end(), before) > servedFirst) line.FailWrites(true);
    });
  }
};

TEST_P(JournalUnloadFaultTest, KeepsTheRecordsBeforeTheFaultAndRestoresTheWindow) {
  const auto& [name, operation, fault] = GetParam();
  Arm(operation, fault);
  const std::uint32_t start = ConsoleTest::clock.Now();
  Run(operation.entry, operation.text);
  const std::uint32_t took = ConsoleTest::clock.Now() - start;
  RecordProperty("virtual_ms", static_cast<int>(took));

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(fault.code)});
  EXPECT_LE(took, kSoundMs + fault.tries);
  EXPECT_FALSE(service.port.IsOpen());
  const auto visible = VisibleControls(service.form);
  EXPECT_EQ(Buttons(visible), kButtonsOfTheGroup);
  for (const char* label : {"Label5", "Label8", "Label9"}) {
    EXPECT_FALSE(visible.contains(label)) << label;
  }
  // The range and the receipt number are typed there: it is back for the next one.
  if (operation.entry != kUnloadWholeJournal) {
    EXPECT_TRUE(visible.contains("Edit1"));
  }
  EXPECT_EQ(service.session.AbortFlag, 0);
  if (fault.strike == Strike::kFromStart) {
    EXPECT_FALSE(std::filesystem::exists(File(operation.file)));
    return;
  }
  const int lastKept = fault.code == kOk ? operation.last : operation.faultRecord - 1;
  auto expected = Expected(operation.first, lastKept);
  if (fault.code == kOk && operation.toTheEnd) expected.push_back(ZeroPadded(operation.last + 1, 6));
  EXPECT_EQ(Lines(operation.file), expected);
}

using K = sim::RecordFaultKind;

const std::vector<JournalFault>& JournalFaults() {
  static const std::vector<JournalFault> faults{
      {"SilenceFromTheStart", Strike::kFromStart, K::kSilence, 0, false, kNoAnswer, kAbortableTriesMs},
      {"SilenceFromRecordK", Strike::kAtRecord, K::kSilence, 0, false, kNoAnswer, kFollowUpTriesMs},
      {"Nak", Strike::kAtRecord, K::kRefusal, 0x15, false, kRefusedNak, 0},
      {"Can", Strike::kAtRecord, K::kRefusal, 0x18, false, kRefusedCan, 0},
      {"B", Strike::kAtRecord, K::kRefusal, 'B', false, kRefusedB, 0},
      {"F", Strike::kAtRecord, K::kRefusal, 'F', false, kRefusedF, 0},
      {"BadCheckByte", Strike::kAtRecord, K::kBadCheckByte, 0, false, kNoAnswer, kFollowUpTriesMs},
      {"StatusFrameInstead", Strike::kAtRecord, K::kStatusFrame, 0, false, kInternalError, 0},
      {"ShortRecord", Strike::kAtRecord, K::kShortRecord, 0, false, kInternalError, 0},
      {"LineBreakInRecord", Strike::kAtRecord, K::kLineBreak, 0, false, kInternalError, 0},
      {"NoiseFirst", Strike::kAtRecord, K::kNoise, 0, false, kOk, 0},
      {"StrayStx", Strike::kAtRecord, K::kStrayStx, 0, false, kOk, 0},
      {"SplitWithGaps", Strike::kAtRecord, K::kSplit, 0, false, kOk, 0},
      {"Late", Strike::kAtRecord, K::kLate, 0, false, kOk, 0},
      {"HungUpFromRecordK", Strike::kAtRecord, K::kSilence, 0, true, kNoAnswer, 0},
  };
  return faults;
}

std::vector<JournalUnloadCell> Cells() {
  const UnloadOperation range{"Range", kUnloadRecordRange,
                               std::to_string(kRangeFirst) + "-" + std::to_string(kRangeLast),
                               "00120045.prt", kRangeFirst, kRangeLast, 12, 0};
  // The fault strikes in the unload, after the search has read the record once.
  const UnloadOperation receipt{"Receipt", kUnloadReceipt, std::to_string(kReceipt),
                                 "00120045.3", kReceiptFirst, kReceiptLast, 20, 1};
  const UnloadOperation whole{"Whole", kUnloadWholeJournal, "", "00120045.lmk", 1, 40, 12, 0, true};
  std::vector<JournalUnloadCell> cells;
  for (const auto& operation : {range, receipt, whole}) {
    for (const auto& fault : JournalFaults()) {
      cells.push_back({operation.name + "_" + fault.name, operation, fault});
    }
  }
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Cells, JournalUnloadFaultTest, ::testing::ValuesIn(Cells()),
                         CaseName<JournalUnloadCell>);

// A fault while the receipt's end is searched: the search waits abortably, and nothing is
// written.
struct SearchCell {
  std::string name;
  sim::RecordFaultKind kind;
  std::uint8_t status;
  ResultCode code;
  std::uint32_t longestMs;
};

void PrintTo(const SearchCell& c, std::ostream* os) { *os << c.name; }

class ReceiptSearchFaultTest : public JournalTest, public ::testing::WithParamInterface<SearchCell> {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    journal().records = FiveReceipts();
  }
};

TEST_P(ReceiptSearchFaultTest, EndsWithoutAFile) {
  const SearchCell& c = GetParam();
  sim::RecordFault fault;
  fault.record = 20;
  fault.kind = c.kind;
  fault.status = c.status;
  journal().fault = fault;
  const std::uint32_t start = ConsoleTest::clock.Now();
  Run(kUnloadReceipt, std::to_string(kReceipt));
  RecordProperty("virtual_ms", static_cast<int>(ConsoleTest::clock.Now() - start));
  EXPECT_LE(ConsoleTest::clock.Now() - start, c.longestMs);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(c.code)});
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(Buttons(VisibleControls(service.form)), kButtonsOfTheGroup);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ReceiptSearchFaultTest,
    ::testing::Values(SearchCell{"Silence", K::kSilence, 0, kNoAnswer, 1000 + kAbortableTriesMs},
                      SearchCell{"Can", K::kRefusal, 0x18, kRefusedCan, 1000},
                      SearchCell{"BadCheckByte", K::kBadCheckByte, 0, kNoAnswer, 1000 + kAbortableTriesMs},
                      SearchCell{"StatusFrameInstead", K::kStatusFrame, 0, kNoAnswer,
                                 1000 + kFollowUpTriesMs}),
    CaseName<SearchCell>);

}  // namespace
}  // namespace lmk::test
