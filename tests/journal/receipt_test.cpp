/*
 * Tests finding and unloading a single receipt against a journal built by ReceiptJournal, in which
 * receipt 7 spans records 41..44. The terminal's find reply gives the receipt's first record. The
 * search then reads records one by one until the receipt field changes, and closes with end of
 * reading, so the range and the request list show where it stopped. The fixture's pump hook keeps
 * each text Edit1 showed, so the intermediate start number can be checked as well as the final
 * range.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "journal_fixture.h"
#include "zero_padded.h"

namespace lmk::test {
namespace {

// A record is a six-digit number, a type, a five-character receipt field and a fixed tail, so the
// receipt field sits at offsets 7..11.
std::string Record(int n, char type, const std::string& receipt) {
  return ZeroPadded(n, 6) + type + receipt + "000000100000100001";
}

// Records 1..40 hold receipts 1..5, 41..44 receipt 7, and `after` records receipt 8.
std::vector<std::string> ReceiptJournal(int receiptSevenEnd = 44, int after = 16) {
  std::vector<std::string> records;
  for (int n = 1; n <= 40; ++n) records.push_back(Record(n, 'S', ZeroPadded(1 + (n - 1) / 8, 5)));
  for (int n = 41; n <= receiptSevenEnd; ++n) {
    records.push_back(Record(n, n == receiptSevenEnd ? 'Z' : 'K', "00007"));
  }
  for (int i = 1; i <= after; ++i) {
    records.push_back(Record(receiptSevenEnd + i, 'S', "00008"));
  }
  return records;
}

class ReceiptTest : public JournalTest {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    journal().records = ReceiptJournal();
    // Runs on each pump tick and drops consecutive repeats, so shown_ lists each change of Edit1
    // once.
    pump.OnPump([&](std::uint64_t) {
      if (shown_.empty() || shown_.back() != service.form.Edit1.caption) {
        shown_.push_back(service.form.Edit1.caption);
      }
    });
  }
  // Every text Edit1 showed during the run.
  std::vector<std::string> shown_;
};

TEST_F(ReceiptTest, FindShowsTheFirstRecordThenTheRange) {
  Run(kFindReceipt, "7");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  EXPECT_NE(std::find(shown_.begin(), shown_.end(), cp1251("Нач.номер: 41")), shown_.end());
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Номера записей: 41-44"));
  const auto requests = Requests();
  // The requests are the find, records 42 to 45, then end of reading. Record 41 came with the find
  // reply, and record 45, of receipt 8, is read to see the receipt change.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0], Request("32000007"));
  EXPECT_EQ(requests[1], Request("310000042"));
  EXPECT_EQ(requests[4], Request("310000045"));
  EXPECT_EQ(requests[5], Request("310999999"));
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

TEST_F(ReceiptTest, UnloadWritesTheReceiptIntoItsOwnFile) {
  Run(kUnloadReceipt, "00007");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  EXPECT_EQ(Lines("00120045.7"), Expected(41, 44));
  EXPECT_FALSE(service.form.Label5.visible);
  EXPECT_TRUE(service.form.Edit1.visible);  // for the next receipt's number
}

TEST_F(ReceiptTest, AReceiptFieldThatIsNotDigitsEndsTheReceipt) {
  // Index 42 is record 43. Its non-digit receipt field counts as a different receipt, so the range
  // is 41-42.
  journal().records[42] = Record(43, 'K', "0000x");
  Run(kFindReceipt, "7");
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Номера записей: 41-42"));
}

TEST_F(ReceiptTest, AReceiptOf251RecordsHasNoEnd) {
  // Receipt 7 now spans 41..291, which is 251 records, one more than the search accepts.
  journal().records = ReceiptJournal(41 + 250);
  Run(kFindReceipt, "7");
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Окончание чека не найдено"), kNotDoneText}));
  EXPECT_EQ(Requests().back(), Request("310999999"));
  EXPECT_FALSE(service.form.Label5.visible);
}

TEST_F(ReceiptTest, AReceiptOf250RecordsIsFound) {
  // The range 41..290 is 250 records, the most a search accepts.
  journal().records = ReceiptJournal(41 + 250 - 1);
  Run(kFindReceipt, "7");
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Номера записей: 41-290"));
}

TEST_F(ReceiptTest, AnUnknownReceiptIsRefused) {
  Run(kFindReceipt, "9");
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{cp1251("Не выполнено (неверные данные, недопустимое "
                                            "состояние ЛМК \rили нет запрошенных данных)")});
}

TEST_F(ReceiptTest, AFirstRecordOutsideTheJournalIsAnInternalError) {
  // A zero, 999999, a non-digit and a five-digit reply are each refused before any record is read.
  for (const char* reply : {"000000", "999999", "00004x", "00041"}) {
    terminal.faults().nextAnswerData = reply;
    Run(kFindReceipt, "7");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kInternal}) << reply;
    EXPECT_EQ(Requests().size(), 1u) << reply;
  }
}

// Record 999999 would be the end of reading, which the terminal never answers.
TEST_F(ReceiptTest, TheSearchStopsBeforeRecord999999) {
  // With the first record at 999998, the next number would be 999999, so the search sends only end
  // of reading and the range is that single record.
  terminal.faults().nextAnswerData = "999998";
  Run(kFindReceipt, "7");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Номера записей: 999998-999998"));
  EXPECT_EQ(Requests(), (std::vector<sim::Bytes>{Request("32000007"), Request("310999999")}));
}

TEST_F(ReceiptTest, BadReceiptNumbersAreRefusedBeforeAnything) {
  // Empty text, zero, all zeros, more than five digits, non-digits and a sign are refused before
  // the information request. "00007" in another test shows that leading zeros pass.
  for (const char* text : {"", "0", "00000", "123456", "12a", "-7"}) {
    Run(kUnloadReceipt, text);
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{cp1251("Ошибка задания номера чека"), kNotDoneText}))
        << text;
    EXPECT_TRUE(Requests().empty()) << text;
  }
}

// A refusal while the receipt's records are transferred is not success.
TEST_F(ReceiptTest, ARefusalDuringTheReceiptUnloadIsReported) {
  sim::RecordFault fault;
  fault.record = 43;
  fault.kind = sim::RecordFaultKind::kRefusal;
  fault.servedFirst = 1;  // the search reads it well; the unload meets the refusal
  journal().fault = fault;
  Run(kUnloadReceipt, "7");
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{cp1251("Не выполнено (неверные данные, недопустимое "
                                            "состояние ЛМК \rили нет запрошенных данных)")});
  // Records 41 and 42 arrived before the refusal at 43 and stay in the file.
  EXPECT_EQ(Lines("00120045.7"), Expected(41, 42));
}

TEST_F(ReceiptTest, ReceiptExtensionKeepsTheLastThreeDigits) {
  for (auto& record : journal().records) {
    // The receipt field is at offset 7 and five characters long, so every record of receipt 7
    // becomes receipt 12345.
    if (record.compare(7, 5, "00007") == 0) record.replace(7, 5, "12345");
  }
  Run(kUnloadReceipt, "12345");
  // Receipt 12345 gives the extension .345, while receipt 7 gives .7.
  EXPECT_EQ(Lines("00120045.345"), Expected(41, 44));
}

}  // namespace
}  // namespace lmk::test
