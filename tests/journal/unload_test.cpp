/*
 * Runs group 11's unloads and clearing through the window against the in-process terminal, and
 * checks files, requests and messages. Sound unloads are table-driven. The remaining tests cover
 * the end record versus end of reading, the progress labels, line cutting, refused ranges, abort,
 * overwrite prompts, folders that cannot be written, and clearing. All of them use the fixture's
 * journal of 119 records, so the end record is 120 and its line reads 000120.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <utility>

#include "journal_fixture.h"

namespace lmk::test {
namespace {

// One sound unload: the entry, its range text, and what must result: the records written
// (first..last) and whether the end line closes the file. What a fault of the terminal does
// to an unload is in the fault matrix.
struct UnloadCase {
  std::string name;
  JournalOperation entry;
  std::string range;
  int first;
  int last;
  bool endLine;
  std::string file;
};

class UnloadTest : public JournalTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(UnloadTest, WritesTheRecordsThatCame) {
  const UnloadCase& c = GetParam();
  Run(c.entry, c.range);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  auto expected = Expected(c.first, c.last);
  // There are 119 records, so the end record is 120.
  if (c.endLine) expected.push_back("000120");
  EXPECT_EQ(Lines(c.file), expected);
  EXPECT_FALSE(service.form.Label5.visible);
  EXPECT_FALSE(service.form.BitBtn6.visible);
  // The abort flag is left cleared after a successful run.
  EXPECT_EQ(service.session.AbortFlag, 0);
}

// The range 100-15000 stops at the journal's last record, 119, and the end line follows. The range
// 5-5 ends inside the journal, so there is no end line.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnloadTest,
    ::testing::Values(
        UnloadCase{"WholeJournal", kUnloadWholeJournal, "", 1, 119, true, "00120045.lmk"},
        UnloadCase{"RangeFiveToFive", kUnloadRecordRange, "5-5", 5, 5, false, "00120045.prt"},
        UnloadCase{"RangeToTheEnd", kUnloadRecordRange, "100-15000", 100, 119, true,
                   "00120045.prt"}),
    CaseName<UnloadCase>);

TEST_F(JournalTest, WholeUnloadEndsAtTheEndRecordWithoutEndOfReading) {
  Run(kUnloadWholeJournal);
  // The whole unload reads up to the end record, 120, and stops there: it neither asks for 121 nor
  // sends end of reading.
  EXPECT_TRUE(SentRequest("310000120"));
  EXPECT_FALSE(SentRequest("310000121"));
  EXPECT_FALSE(SentRequest("310999999"));
}

TEST_F(JournalTest, ProgressShowsTheTerminalShiftAndEachNewReceipt) {
  std::vector<std::string> receipts;
  std::set<std::string> visible;
  // While the progress label is shown, this snapshots the visible controls and keeps each new
  // caption of Label9.
  pump.OnPump([&](std::uint64_t) {
    if (!service.form.Label9.visible) return;
    visible = VisibleControls(service.form);
    if (receipts.empty() || receipts.back() != service.form.Label9.caption) {
      receipts.push_back(service.form.Label9.caption);
    }
  });
  Run(kUnloadRecordRange, "1-40");
  ASSERT_GE(receipts.size(), 3u);
  // The first caption appears before any record, and the receipts follow in reading order.
  EXPECT_EQ(receipts[0], cp1251("Начало выполнения"));
  EXPECT_EQ(receipts[1], cp1251("Чек: 1"));
  EXPECT_EQ(receipts[2], cp1251("Чек: 2"));
  EXPECT_EQ(service.form.Label8.caption, cp1251("Терминал: 0012, Смена: 0045"));
  // During the run the abort button and the terminal label show while Edit1 and nastr are hidden;
  // afterwards both labels are hidden again.
  EXPECT_TRUE(visible.contains("BitBtn6") && visible.contains("Label8"));
  EXPECT_FALSE(visible.contains("Edit1") || visible.contains("nastr"));
  EXPECT_FALSE(service.form.Label8.visible || service.form.Label9.visible);
}

TEST_F(JournalTest, RangeUnloadEndsWithEndOfReading) {
  Run(kUnloadRecordRange, "5-5");
  const auto requests = Requests();
  // The requests are information, record 5, then end of reading.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1], Request("310000005"));
  EXPECT_EQ(requests[2], Request("310999999"));
  // Edit1 is shown again for the next range.
  EXPECT_TRUE(service.form.Edit1.visible);
}

// The full unload reads on to the end record, however far past 15000 it lies.
TEST_F(JournalTest, WholeUnloadReadsPastFifteenThousand) {
  // With 15001 records, the end record is 15002, past 15000.
  journal().records = sim::GenerateJournalRecords(3, 15001);
  Run(kUnloadWholeJournal);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  const auto lines = Lines("00120045.lmk");
  // The file holds five header lines, 15001 records and the end line.
  ASSERT_EQ(lines.size(), 5u + 15002u);
  EXPECT_EQ(lines.back(), "015002");
}

TEST_F(JournalTest, RecordLinesAreCutAtTheFirstEAndAtOneHundredBytes) {
  journal().records[2] = "000003S00001000000012E45";
  // This record is 12 + 150 bytes with no E, so it is cut to 100, leaving 88 sevens.
  journal().records[3] = "000004S00001" + std::string(150, '7');
  Run(kUnloadRecordRange, "3-4");
  EXPECT_EQ(Lines("00120045.prt"),
            (std::vector<std::string>{Header()[0], Header()[1], Header()[2], Header()[3],
                                      Header()[4], "000003S00001000000012",
                                      "000004S00001" + std::string(88, '7')}));
}

// Ranges that unload nothing: nothing is asked or read after the information, and a .prt
// already there keeps its bytes.
TEST_F(JournalTest, RefusedRangesSendNothingAfterTheInformation) {
  const std::vector<std::string> badRange{cp1251("Ошибка задания диапазона"), kNotDoneText};
  const std::vector<std::string> empty{
      cp1251("Не выполнено (неверные данные, недопустимое состояние ЛМК \r"
             "или нет запрошенных данных)")};
  // Zero, a reversed range, missing bounds, more than six digits, non-digits, a single number and
  // three parts are all range errors. 999999-999999 parses but leaves no record to read.
  const std::pair<const char*, std::vector<std::string>> ranges[] = {
      {"0-10", badRange},   {"10-5", badRange},      {"1-", badRange},
      {"-5", badRange},     {"1234567-9", badRange}, {"12a-20", badRange},
      {"5", badRange},      {"1-2-3", badRange},
      {"999999-999999", empty},  // 999999 ends a reading: no record is left
  };
  WriteBytes(File("00120045.prt"), "old");
  for (const auto& [text, messages] : ranges) {
    Run(kUnloadRecordRange, text);
    EXPECT_EQ(dialogs.messages(), messages) << text;
    EXPECT_TRUE(dialogs.questions().empty()) << text;
    // Only the information request goes out and no overwrite question is asked, so the range is
    // judged after the information but before the file.
    EXPECT_EQ(Requests().size(), 1u) << text;
  }
  // The folder still holds only the old .prt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
  EXPECT_EQ(ReadBytes(File("00120045.prt")), "old");
}

TEST_F(JournalTest, AbortStopsAfterTheRecordInHandAndAcknowledges) {
  pump.OnPump([&](std::uint64_t) {
    // The abort flag is set from the pump once record 9 has been requested.
    if (SentRequest("310000009")) service.session.AbortFlag = 1;
  });
  Run(kUnloadWholeJournal);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Операция прервана")});
  // Record 9 was already requested, so it is written; record 10 never is.
  EXPECT_EQ(Lines("00120045.lmk"), Expected(1, 9));
  EXPECT_FALSE(SentRequest("310000010"));
  const auto sent = Sent();
  ASSERT_GE(sent.size(), kAckFrame.size());
  // The last eight bytes sent are the acknowledgement frame.
  EXPECT_TRUE(std::equal(kAckFrame.begin(), kAckFrame.end(), sent.end() - 8));
  EXPECT_EQ(service.session.AbortFlag, 0);
}

TEST_F(JournalTest, ExistingFileIsKeptWhenTheEngineerSaysNo) {
  WriteBytes(File("00120045.lmk"), "old");
  // The next question is answered no.
  dialogs.AnswerNext(false);
  Run(kUnloadWholeJournal);
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text,
            cp1251("Такой файл ЭЖ уже есть! Переписать?\r(") + File("00120045.lmk").string() + ")");
  EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNotDoneText});
  EXPECT_EQ(ReadBytes(File("00120045.lmk")), "old");
}

TEST_F(JournalTest, MissingFolderCannotBeCreated) {
  std::filesystem::remove(Folder());
  Run(kUnloadWholeJournal);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Не могу создать файл ЭЖ \r(") +
                                          File("00120045.lmk").string() + ")",
                                      kNotDoneText}));
}

// A full disk: the writes fail, and that is never reported as success.
TEST_F(JournalTest, FailedWritesAreNotSuccess) {
  // Writing through a link to /dev/full fails for lack of space and is reported with the same
  // cannot-create message.
  std::filesystem::create_symlink("/dev/full", File("00120045.lmk"));
  Run(kUnloadWholeJournal);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Не могу создать файл ЭЖ \r(") +
                                          File("00120045.lmk").string() + ")",
                                      kNotDoneText}));
}

// A folder whose entries cannot be looked up (a link to itself here; without search
// permission alike): the file is neither asked about nor opened.
TEST_F(JournalTest, AFolderThatCannotBeSearchedIsNotDone) {
  std::filesystem::remove(Folder());
  // A link named el_gurnal that points to itself inside the same folder makes any lookup through
  // it loop.
  std::filesystem::create_directory_symlink("el_gurnal", Folder());
  Run(kUnloadWholeJournal);
  EXPECT_TRUE(dialogs.questions().empty());
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Не могу создать файл ЭЖ \r(") +
                                          File("00120045.lmk").string() + ")",
                                      kNotDoneText}));
  // Only the information request goes out, because the folder fails before any record is read.
  EXPECT_EQ(Requests().size(), 1u);
}

// The window's texts are Windows-1251: so are the paths in them.
TEST_F(JournalTest, PathsInMessagesAreWindows1251) {
  const auto working = folder.path() / "Рабочая папка";
  std::filesystem::create_directories(working / "el_gurnal");
  service.state.WorkingFolder = working;
  const std::string shown =
      folder.path().string() + cp1251("/Рабочая папка/el_gurnal/00120045.prt");
  WriteBytes(working / "el_gurnal" / "00120045.prt", "old");
  dialogs.AnswerNext(false);
  Run(kUnloadRecordRange, "1-3");
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text,
            cp1251("Такой файл ЭЖ уже есть! Переписать?\r(") + shown + ")");
  // On the second run the folder is gone, and the same path appears in the cannot-create message.
  std::filesystem::remove_all(working / "el_gurnal");
  Run(kUnloadRecordRange, "1-3");
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Не могу создать файл ЭЖ \r(") + shown + ")",
                                      kNotDoneText}));
}

TEST_F(JournalTest, ClearAsksThenErases) {
  Run(kClearJournal);
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text, cp1251("Очистить Электронный журнал?"));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  // Clearing sends only the clear request, with no information request before it.
  EXPECT_EQ(Requests(), std::vector<sim::Bytes>{Request("300")});
  EXPECT_TRUE(journal().records.empty());
}

TEST_F(JournalTest, ClearDeclinedSendsNothing) {
  dialogs.AnswerNext(false);
  Run(kClearJournal);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNotDoneText});
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(journal().records.size(), 119u);
}

TEST_F(JournalTest, AbortPressedBeforeTheOperationDoesNotLeakIntoIt) {
  // Pressing abort while nothing is running must not stop the next operation.
  BitBtn6Click(service);
  Run(kUnloadRecordRange, "1-3");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  EXPECT_EQ(Lines("00120045.prt"), Expected(1, 3));
}

}  // namespace
}  // namespace lmk::test
