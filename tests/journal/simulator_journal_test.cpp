/*
 * Checks the simulator's side of the journal. GenerateJournalRecords must be repeatable per seed
 * and shape records the way the unload reads them: a six-digit number, a type character, digits
 * after it, no E, and every receipt closed by a Z record. LoadJournalFile must read back a file in
 * the layout the program writes.
 */
#include <gtest/gtest.h>

#include <set>

#include "journal_fixture.h"
#include "journal_generator.h"

namespace lmk::test {
namespace {

TEST(GeneratedJournalTest, IsRepeatableAndShapedForTheConversion) {
  const auto records = sim::GenerateJournalRecords(11, 2000);
  ASSERT_EQ(records.size(), 2000u);
  EXPECT_EQ(records, sim::GenerateJournalRecords(11, 2000));
  EXPECT_NE(records, sim::GenerateJournalRecords(12, 2000));
  std::set<char> types;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& record = records[i];
    ASSERT_GE(record.size(), 12u) << i;
    // Numbers run from 1 without gaps.
    EXPECT_EQ(std::stoi(record.substr(0, 6)), static_cast<int>(i + 1)) << i;
    EXPECT_EQ(record.find_first_not_of("0123456789", 7), std::string::npos) << record;
    // With no E in a record, LineOf keeps it whole unless it passes 100 bytes; Z records are 92
    // bytes.
    EXPECT_EQ(record.find('E'), std::string::npos) << record;
    types.insert(record[6]);
    if (record[6] == 'Z') {
      EXPECT_EQ(record.size(), 92u) << record;
    }
  }
  EXPECT_EQ(records.back()[6], 'Z');
  // Seed 11 with 2000 records produces all twelve types.
  EXPECT_EQ(types, (std::set<char>{'S', 'K', 'R', 'V', 'C', 'T', 'D', 'N', 'M', 'X', 'A', 'Z'}));
}

TEST(GeneratedJournalTest, EveryReceiptEndsWithItsZRecord) {
  const auto records = sim::GenerateJournalRecords(5, 500);
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    // Offsets 7..11 hold the receipt number, and it changes exactly after a Z record.
    const bool receiptChanges = records[i].substr(7, 5) != records[i + 1].substr(7, 5);
    EXPECT_EQ(receiptChanges, records[i][6] == 'Z') << records[i];
  }
}

TEST(JournalFileLoadTest, ReadsBackWhatTheProgramWrites) {
  TempDir folder;
  const auto file = folder.path() / "00310007.lmk";
  WriteBytes(file, cp1251("Электронный журнал на Арнис ЛМК\r\nТерминал      : 0031\r\n"
                          "Закрытие смены: 0007\r\nДата выгрузки : 01.02.09\r\n"
                          "Время выгрузки: 10:11:12\r\n") +
                       "000001S00001x\r\n000002Z00001y\r\n000003\r\n");
  const auto journal = sim::LoadJournalFile(file);
  EXPECT_EQ(journal.terminal, "0031");
  EXPECT_EQ(journal.shift, "0007");
  EXPECT_EQ(journal.records, (std::vector<std::string>{"000001S00001x", "000002Z00001y"}));
  // The end record carries the number after the last record, with type E.
  EXPECT_EQ(sim::EndRecord(journal), "000003E");
}

}  // namespace
}  // namespace lmk::test
