// The journal's operations on a session alone, as a command line calls them: no window,
// the folder and the file given outright.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "journal_fixture.h"
#include "journal_operations.h"
#include "recording_progress.h"
#include "zero_padded.h"

namespace lmk::test {
namespace {

// Records 1..40 hold receipts 1..5, eight records each; receipt 3 is records 17..24.
std::vector<std::string> FiveReceipts() {
  // Record n is a six-digit number, then type Z for every eighth record and S otherwise, then the
  // five-digit receipt 1+(n-1)/8, then a fixed tail. For example, n=17 gives receipt 3, and n=24
  // is its Z.
  std::vector<std::string> records;
  for (int n = 1; n <= 40; ++n) {
    records.push_back(ZeroPadded(n, 6) + (n % 8 == 0 ? 'Z' : 'S') + ZeroPadded(1 + (n - 1) / 8, 5) +
                      "000000100000100001");
  }
  return records;
}

// Logs each watcher call as text, so a test can compare the calls in order.
class RecordingWatcher : public JournalWatcher {
 public:
  void WritingStarted() override { calls.push_back("writing"); }
  void ReceiptStartFound(int first) override { calls.push_back("start " + std::to_string(first)); }
  void ReceiptFound(int first, int last) override {
    calls.push_back("found " + std::to_string(first) + "-" + std::to_string(last));
  }
  std::vector<std::string> calls;
};

class JournalLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(Folder());
    terminal.state().journal.records = FiveReceipts();
    // The fixture opens the port and never closes it; SaysWhatItWrote checks that an unload leaves
    // it open.
    ASSERT_EQ(session.port.OpenPort(1, 9600), kPortOpened);
  }

  // Any folder: the library takes the one it is given.
  std::filesystem::path Folder() const { return folder.path() / "journal"; }

  std::vector<std::string> Lines(const std::filesystem::path& file) const {
    const auto text = ReadBytes(file);
    return text ? SplitCrLf(*text) : std::vector<std::string>{"<no file>"};
  }

  // The terminal, virtual clock and pump, and in-process line make a session with no window; talk
  // and progress record what it would show.
  TempDir folder;
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  InProcessLine line{terminal, clock};
  ScriptedDialogs talk;
  RecordingProgress progress;
  Session session{line, pump, talk, progress};
  FixedJournalClock journalClock{{16, 12, 2026, 9, 5, 7}};
  RecordingWatcher watcher;
};

// run calls one library unload. file is the expected name in the folder, first is the first record
// written, records is how many, and endReached says whether the end line follows.
struct LibraryUnloadCase {
  std::string name;
  std::function<JournalUnload(Session&, JournalClock&, const UnloadTarget&)> run;
  std::string file;  // in the folder; "" for the file named outright
  int first;
  int records;
  bool endReached;
};

class LibraryUnloadTest : public JournalLibraryTest,
                          public ::testing::WithParamInterface<LibraryUnloadCase> {};

// The result names the file written and says how far the reading came; the lines under
// the header are the records, then the end record's number when it came.
TEST_P(LibraryUnloadTest, SaysWhatItWrote) {
  const auto& c = GetParam();
  // An empty expected name means the test names the output outright; otherwise an empty path
  // leaves the naming to the library, inside Folder().
  const auto output = c.file.empty() ? folder.path() / "mine.txt" : std::filesystem::path();
  const JournalUnload unload = c.run(session, journalClock, {Folder(), output});
  const auto file = c.file.empty() ? output : Folder() / c.file;
  EXPECT_EQ(unload.outcome.code, kOk);
  EXPECT_FALSE(unload.outcome.shown);
  EXPECT_EQ(unload.file, file);
  EXPECT_EQ(unload.recordsWritten, c.records);
  EXPECT_EQ(unload.endReached, c.endReached);
  const auto lines = Lines(file);
  // The file holds five header lines and one line per record, plus the end line when the reading
  // reached the end record.
  ASSERT_EQ(lines.size(), 5u + static_cast<std::size_t>(c.records) + (c.endReached ? 1 : 0));
  EXPECT_EQ(lines[5], LineOf(terminal.state().journal.records[static_cast<std::size_t>(c.first - 1)]));
  if (c.endReached) {
    // There are 40 records, so the end record is number 41.
    EXPECT_EQ(lines.back(), "000041");
  }
  if (c.file.empty()) {
    // With the output named outright, nothing is written into the folder.
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
  }
  EXPECT_TRUE(talk.messages().empty());
  EXPECT_TRUE(session.port.IsOpen());  // the caller's to close
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryUnloadTest,
    ::testing::Values(
        LibraryUnloadCase{"Whole",
                          [](Session& on, JournalClock& now, const UnloadTarget& to) {
                            return UnloadWholeJournal(on, now, to);
                          },
                          "00120045.lmk", 1, 40, true},
        LibraryUnloadCase{"RangeToTheEnd",
                          [](Session& on, JournalClock& now, const UnloadTarget& to) {
                            // The range 35..15000 runs past record 40, so records 35..40 are
                            // written, six in all, and the end line follows.
                            return UnloadRecordRange(on, now, {35, 15000}, to);
                          },
                          "00120045.prt", 35, 6, true},
        LibraryUnloadCase{"Receipt",
                          [](Session& on, JournalClock& now, const UnloadTarget& to) {
                            // Receipt 3 is records 17..24, and the file's extension is the receipt
                            // number.
                            return UnloadReceipt(on, now, 3, to);
                          },
                          "00120045.3", 17, 8, false},
        LibraryUnloadCase{"OutputNamedOutright",
                          [](Session& on, JournalClock& now, const UnloadTarget& to) {
                            // The range 5..9 is five records ending inside the journal, so there
                            // is no end line.
                            return UnloadRecordRange(on, now, {5, 9}, to);
                          },
                          "", 5, 5, false}),
    CaseName<LibraryUnloadCase>);

// What the window shows on its labels and the command line on its bar, call by call.
TEST_F(JournalLibraryTest, ProgressNamesTheTerminalThenEachRecordsReceipt) {
  // Range 6..10 is five records: 6, 7 and 8 close receipt 1, and 9 and 10 open receipt 2. That
  // gives counts 1/5 to 5/5 beside each receipt number.
  UnloadRecordRange(session, journalClock, {6, 10}, {Folder(), {}}, watcher);
  EXPECT_EQ(progress.calls,
            (std::vector<std::string>{
                "Waiting", cp1251("Doing Терминал: 0012, Смена: 0045"),
                cp1251("Reached Начало выполнения 0/0"), "OfferAbort",
                cp1251("Reached Чек: 1 1/5"), cp1251("Reached Чек: 1 2/5"),
                cp1251("Reached Чек: 1 3/5"), cp1251("Reached Чек: 2 4/5"),
                cp1251("Reached Чек: 2 5/5"), "Clear", "NotWaiting"}));
  // An unload reports only the start of writing to the watcher.
  EXPECT_EQ(watcher.calls, std::vector<std::string>{"writing"});
}

TEST_F(JournalLibraryTest, TheWholeJournalHasNoKnownLength) {
  UnloadWholeJournal(session, journalClock, {Folder(), {}});
  ASSERT_GE(progress.calls.size(), 4u);
  // The last record, 40 of receipt 5, shows a total of 0 because a whole unload has no range;
  // Clear and NotWaiting follow it.
  EXPECT_EQ(progress.calls[progress.calls.size() - 3], cp1251("Reached Чек: 5 40/0"));
}

TEST_F(JournalLibraryTest, FindReceiptSaysWhereTheReceiptLies) {
  // FindReceipt takes no target, so the folder must stay empty.
  const ReceiptRecords found = FindReceipt(session, 3, watcher);
  EXPECT_EQ(found.outcome.code, kOk);
  EXPECT_EQ(found.firstRecord, 17);
  EXPECT_EQ(found.lastRecord, 24);
  // The start is reported as soon as the first record is known, before the end of the receipt is
  // found.
  EXPECT_EQ(watcher.calls, (std::vector<std::string>{"start 17", "found 17-24"}));
  ASSERT_FALSE(progress.calls.empty());
  EXPECT_EQ(progress.calls.front(), "Waiting");
  EXPECT_EQ(progress.calls.back(), "NotWaiting");
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

}  // namespace
}  // namespace lmk::test
