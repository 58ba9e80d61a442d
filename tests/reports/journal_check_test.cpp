/*
 * Tests the journal check, which reads a terminal journal's text and reports numbered findings by
 * kind, counts of records, receipts, compared totals and shifts, and whether the conversion would
 * end its report with "Bad". Most journals are the nine clean records after the header, altered
 * one record at a time by With, WithReceiptEnd or Without. The parameterised suite matches each
 * finding's kind to its exact text line and also runs the conversion on the same journal, so the
 * checker's verdict and the conversion's outcome must agree. Other tests cover the cap on kept
 * findings, the JSON form, unreadable files, and record faults set against what ConvertRecord
 * refuses.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "journal_check.h"
#include "journal_conversion.h"
#include "journal_fixtures.h"
#include "journal_generator.h"
#include "record_conversion.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

using Kind = JournalFindingKind;

// Record numbers 1, 2, ... in place of whatever the records carry.
std::vector<std::string> Renumbered(std::vector<std::string> records) {
  // Overwrites the first six characters with the 1-based index padded to six digits: index 0 gives
  // "000001" and index 11 gives "000012". Every record needs at least six characters, and the
  // number fits six digits only while there are fewer than a million records.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    records[i].replace(0, 6, std::string(6 - number.size(), '0') + number);
  }
  return records;
}

ReceiptEnd End(std::string receipt, std::string amount, std::string date, std::string time) {
  ReceiptEnd end;
  end.receipt = std::move(receipt);
  end.amount = amount;
  // amount is copied before it is moved, so the receipt amount and its first group both carry the
  // whole total; with the two lines swapped, end.amount would get a moved-from string.
  end.groups[0] = std::move(amount);
  end.date = std::move(date);
  end.time = std::move(time);
  return end;
}

// Three receipts on two days: a sale whose total is its two goods lines, a return, a sale
// with a storno and a discount (left uncompared). Lines 6-14; the end line is line 15.
std::vector<std::string> CleanRecords() {
  // The total 23.51 is the sum of the two goods lines: 12.34 at quantity 1.500 makes 18.51, and
  // 2.50 at 2.000 makes 5.00. Dates and times such as "050309" and "1420" show up in findings as
  // 05.03.2009 14:20.
  ReceiptEnd sale = End("00047", "0000002351", "050309", "1420");
  sale.rate = "1800";
  return Renumbered({
      GoodsRecord("000000", 'S', "00047", "0000001234", "001500", "03"),  // 18.51
      GoodsRecord("000000", 'K', "00047", "0000000250", "002000", "05", "00012345"),
      ReceiptEndRecord(sale),
      GoodsRecord("000000", 'R', "00048", "0000001000", "000500", "02"),
      ReceiptEndRecord(End("00048", "0000000500", "050309", "1535")),
      GoodsRecord("000000", 'S', "00049", "0000000500", "001000", "01"),
      GoodsRecord("000000", 'C', "00049", "0000000500", "001000", "01"),
      AdjustmentRecord("000000", 'D', "00049", "0000000100"),
      ReceiptEndRecord(End("00049", "0000000400", "060309", "0905")),
  });
}

std::string Journal(const std::vector<std::string>& records, const std::string& tail = "000010\r\n") {
  return JournalHeader() + Lines(records) + tail;
}

// The clean records with record `index` (from 1) changed.
std::string With(std::size_t index, std::string record) {
  // With does not renumber, so the replacement must carry its own record number, as the cases
  // passing "000001" or "000007" do.
  auto records = CleanRecords();
  records[index - 1] = std::move(record);
  return Journal(records);
}

std::string WithReceiptEnd(std::size_t index, ReceiptEnd end) {
  // Copies the number of the record being replaced, because End sets no number; the receipt end
  // then keeps its place in the sequence, and only the fields under test differ.
  end.number = CleanRecords()[index - 1].substr(0, 6);
  return With(index, ReceiptEndRecord(end));
}

std::vector<std::string> Without(std::size_t index) {
  auto records = CleanRecords();
  // Removing a record leaves a hole in the numbering unless the caller renumbers, as
  // ReceiptEndedByTheNext does so that a missing receipt end does not also show a gap.
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index - 1));
  return records;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  // Cuts at each '\n' and drops it; the texts passed here end in '\n', so no empty last line is
  // produced.
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The conversion's verdict on the same journal: its report ends with "Bad".
bool ConversionEndsBad(const std::string& journal, const std::string& name) {
  std::string report;
  SilentProgress progress;
  // Converts in memory under the same name, so no file is written; a report ending with "Bad\r\n"
  // marks the conversion's refusal.
  ConvertJournalText(journal, name, report, progress);
  return report.ends_with("Bad\r\n");
}

TEST(JournalCheckTest, CleanJournalHasNoFindings) {
  // Only two receipt totals are compared, because the third receipt holds a storno and a discount
  // and is left out. The terminal and the shift come from the header, which matches the file name.
  const auto check = CheckJournalText(Journal(CleanRecords()), "00120045.lmk");
  EXPECT_TRUE(check.consistent());
  EXPECT_TRUE(check.convertible);
  EXPECT_TRUE(check.endLine);
  EXPECT_EQ(check.records, 9u);
  EXPECT_EQ(check.receipts, 3u);
  EXPECT_EQ(check.totalsCompared, 2u);
  EXPECT_EQ(check.shifts, 2u);
  EXPECT_EQ(check.terminal, "0012");
  EXPECT_EQ(check.shift, "0045");
  EXPECT_EQ(JournalCheckText(check),
            "записей: 9, чеков: 3 (сверено итогов: 2), смен: 2; замечаний нет, журнал согласован\n");
}

// One parameterised case: the journal, its expected findings in text order, whether the conversion
// should pass, and the file name, which by default matches the header.
struct FindingCase {
  std::string name;
  std::string journal;
  std::vector<std::pair<Kind, std::string>> findings;  // as the text shows them
  bool convertible = true;
  std::string file = "00120045.lmk";
};

class JournalFindingTest : public ::testing::TestWithParam<FindingCase> {};

TEST_P(JournalFindingTest, ShowsThese) {
  const FindingCase& c = GetParam();
  // The check text has one line per kept finding, followed by a summary line that is split off
  // before the pairing.
  const auto check = CheckJournalText(c.journal, c.file);
  auto lines = TextLines(JournalCheckText(check));
  ASSERT_FALSE(lines.empty());
  const std::string summary = lines.back();
  lines.pop_back();
  std::vector<std::pair<Kind, std::string>> found;
  // Bounded by both sizes so that a text with too few lines is never indexed past its end; a count
  // mismatch fails at the checks after the loop instead.
  for (std::size_t i = 0; i < check.findings.size() && i < lines.size(); ++i) {
    found.emplace_back(check.findings[i].kind, lines[i]);
  }
  EXPECT_EQ(found, c.findings);
  EXPECT_EQ(lines.size(), c.findings.size());
  EXPECT_EQ(check.found, c.findings.size());
  EXPECT_FALSE(check.consistent());
  EXPECT_EQ(check.convertible, c.convertible);
  // Runs the same journal through the conversion, so the case fails if the checker's convertible
  // verdict and the conversion's "Bad" disagree.
  EXPECT_EQ(ConversionEndsBad(c.journal, c.file), !c.convertible) << "the conversion disagrees";
  EXPECT_TRUE(summary.ends_with(c.convertible ? "преобразование пройдёт без «Bad»"
                                              : "преобразование закончит отчёт строкой «Bad»"))
      << summary;
}

std::string RecordLine(std::size_t index) { return CleanRecords()[index - 1]; }

std::string LongBlockJournal() {
  std::vector<std::string> records(500, GoodsRecord("000000", 'S', "00047", "0000000100", "001000", "01"));
  records.push_back(ReceiptEndRecord(End("00047", "0000050000", "050309", "1420")));
  return Journal(Renumbered(records), "000502\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JournalFindingTest,
    ::testing::Values(
        FindingCase{"GapInside",
             Journal(Without(8)),
             {{Kind::kNumberGap, "строка 13, запись 000009: нет записи 000008"}}},
        FindingCase{"GapBeforeEndLine",
             Journal(CleanRecords(), "000012\r\n"),
             {{Kind::kNumberGap, "строка 15, запись 000012: нет записей 000010-000011 (2)"}}},
        FindingCase{"FullJournalStartsAboveOne",
             [] {
               const auto records = CleanRecords();
               return Journal({records.begin() + 3, records.end()});
             }(),
             {{Kind::kNumberGap, "строка 6, запись 000004: нет записей 000001-000003 (3)"}}},
        FindingCase{"Repeated",
             [] {
               auto records = CleanRecords();
               records.insert(records.begin() + 7, records[6]);
               return Journal(records);
             }(),
             {{Kind::kNumberRepeated, "строка 13, запись 000007: номер записи повторяется: он уже был в строке 12"}}},
        FindingCase{"OutOfOrder",
             [] {
               auto records = CleanRecords();
               std::swap(records[6], records[7]);
               return Journal(records);
             }(),
             {{Kind::kNumberOrder, "строка 13, запись 000007: запись не на своём месте: идёт после записи 000008"}}},
        FindingCase{"UnreadableNumber",
             With(7, "00a007" + RecordLine(7).substr(6)),
             {{Kind::kNumberUnreadable, "строка 12: номер записи не читается: «00a007»"},
              {Kind::kNumberGap, "строка 13, запись 000008: нет записи 000007"}}},
        FindingCase{"ReceiptEndedByTheNext",
             Journal(Renumbered(Without(5)), "000009\r\n"),
             {{Kind::kReceiptEnd, "строка 9, запись 000004: чек 00048 не закрыт записью Z: за ним идёт чек 00049; "
                                  "преобразование отнесёт его строки к следующему чеку"}}},
        FindingCase{"ReceiptEndedByTheJournalEnd",
             Journal(Without(9), "000009\r\n"),
             {{Kind::kReceiptEnd, "строка 11, запись 000006: чек 00049 не закрыт записью Z до конца журнала; "
                                  "преобразование его пропустит"}}},
        FindingCase{"TotalAgainstGoodsLines",
             WithReceiptEnd(3, [] {
               // One cent below the goods lines' 23.51 is enough for a total finding.
               ReceiptEnd end = End("00047", "0000002350", "050309", "1420");
               end.rate = "1800";
               return end;
             }()),
             {{Kind::kReceiptTotal, "строка 8, запись 000003: итог чека 00047 23.50 не равен сумме его строк товара 23.51"}}},
        FindingCase{"GoodsLineWithoutAmount",
             With(1, GoodsRecord("000001", 'S', "00047", "00000012x4", "001500", "03")),
             {{Kind::kReceiptTotal, "строка 6, запись 000001: у строки товара нет суммы: цена или количество не число, "
                                    "итог чека не сверить"}}},
        FindingCase{"ClosedBeforeThePreviousReceipt",
             WithReceiptEnd(5, End("00048", "0000000500", "040309", "1535")),
             {{Kind::kShift, "строка 10, запись 000005: чек 00048 закрыт 04.03.2009 15:35, раньше чека перед ним "
                             "(05.03.2009 14:20)"}}},
        FindingCase{"ImpossibleDate",
             WithReceiptEnd(5, End("00048", "0000000500", "320309", "1535")),
             {{Kind::kShift, "строка 10, запись 000005: у чека 00048 невозможные дата и время закрытия: 32.03.2009 15:35"}}},
        FindingCase{"NoShiftClosed",
             JournalHeader("0012", "0000") + Lines(CleanRecords()) + "000010\r\n",
             {{Kind::kShift, "строка 3: закрытие смены 0000: ни одна смена не закрыта, а такой журнал выгрузка не пишет"}},
             true,
             "00120000.lmk"},
        FindingCase{"NameAgainstHeader",
             Journal(CleanRecords()),
             {{Kind::kHeader, "строка 3: имя файла «00120044.lmk» не совпадает с заголовком (терминал 0012, закрытие "
                              "смены 0045): отчёт получит имя файла, и общий отчёт отнесёт его к другой смене или "
                              "терминалу"}},
             true,
             "00120044.lmk"},
        FindingCase{"TerminalNotFourDigits",
             JournalHeader("00A2") + Lines(CleanRecords()) + "000010\r\n",
             {{Kind::kHeader, "строка 2: номер терминала (позиции 16-19) не из 4 цифр: «00A2»; преобразование не примет "
                              "журнал"}},
             false},
        FindingCase{"HeaderTexts",
             [] {
               std::string journal = Journal(CleanRecords());
               // Replaces the whole first header line, up to its CR, with "Journal", and changes
               // the unload date to the impossible day 32. Neither change stops the conversion, so
               // the case keeps convertible true.
               journal.replace(0, journal.find('\r'), "Journal");
               const std::string date = cp1251("05.03.09");
               journal.replace(journal.find(date), date.size(), "32.03.09");
               return journal;
             }(),
             {{Kind::kHeader, "строка 1: первая строка не «Электронный журнал на Арнис ЛМК», а «Journal»"},
              {Kind::kHeader, "строка 4: ожидалось «Дата выгрузки : » и дата дд.мм.гг, в файле «Дата выгрузки : 32.03.09»"}}},
        FindingCase{"HeaderCutShort",
             JournalHeader().substr(0, JournalHeader().find(cp1251("Дата").str())),
             {{Kind::kHeader, "строка 4: заголовок неполон: файл кончился перед его строкой 4 из 5; преобразование не "
                              "примет журнал"}},
             false},
        FindingCase{"EmptyFile", "", {{Kind::kHeader, "строка 1: файл пуст: нет заголовка журнала; преобразование не примет журнал"}}, false},
        FindingCase{"UnknownType",
             With(7, GoodsRecord("000007", 'B', "00049", "0000000500", "001000", "01")),
             {{Kind::kDamaged, "строка 12, запись 000007: преобразование не примет запись: неизвестный тип «B»"}},
             false},
        FindingCase{"SeparatorWhereRead",
             With(1, GoodsRecord("000001", 'S', "00047", "00000;1234", "001500", "03")),
             {{Kind::kDamaged, "строка 6, запись 000001: преобразование не примет запись: «;» или CR в поле, которое "
                               "читает её тип"}},
             false},
        FindingCase{"ReceiptEndTooShort",
             With(3, RecordLine(3).substr(0, 91)),
             {{Kind::kDamaged, "строка 8, запись 000003: преобразование не примет запись: тип «Z» читает позиции 0-91, "
                               "а в записи только 0-90"}},
             false},
        FindingCase{"ReceiptAmountNotANumber",
             WithReceiptEnd(5, End("00048", "00000 0500", "050309", "1535")),
             {{Kind::kDamaged, "строка 10, запись 000005: преобразование не примет запись: сумма чека (позиции 24-33) не "
                               "число: «00000 0500»"}},
             false},
        FindingCase{"TaxRateNotANumber",
             WithReceiptEnd(5, [] {
               ReceiptEnd end = End("00048", "0000000500", "050309", "1535");
               // A space inside the four-character rate field makes it no number.
               end.rate = "18 0";
               return end;
             }()),
             {{Kind::kDamaged, "строка 10, запись 000005: преобразование не примет запись: ставка налога (позиции "
                               "88-91) не число: «18 0»"}},
             false},
        FindingCase{"LineLongerThanTheConversionReads",
             With(6, RecordLine(6) + std::string(99 - RecordLine(6).size(), 'x')),
             {{Kind::kDamaged, "строка 11, запись 000006: строка длиннее 100 знаков вместе с концом строки: её остаток "
                               "преобразование прочтёт как отдельную запись и не примет"}},
             false},
        FindingCase{"ReceiptLongerThanABlock",
             LongBlockJournal(),
             {{Kind::kDamaged, "строка 505, запись 000500: 500 строк подряд без записи Z: столько строк одного чека "
                               "преобразование не примет"}},
             false},
        FindingCase{"NoEndLine",
             Journal(CleanRecords(), ""),
             {{Kind::kEnd, "строка 15: нет строки конца журнала: выгрузка частичная или прервана; преобразование "
                           "закончит отчёт строкой «Bad»"}},
             false},
        FindingCase{"FileEndsInsideARecord",
             Journal(Without(9), RecordLine(9).substr(0, 40)),
             {{Kind::kDamaged, "строка 14, запись 000009: преобразование не примет запись: тип «Z» читает позиции 0-91, "
                               "а в записи только 0-39"},
              {Kind::kEnd, "строка 14: файл обрывается посреди строки, строки конца журнала нет: выгрузка прервана; "
                           "преобразование закончит отчёт строкой «Bad»"}},
             false},
        FindingCase{"LinesAfterTheEndLine",
             Journal(CleanRecords(), "000010\r\n" + RecordLine(1) + "\r\n\r\n"),
             {{Kind::kEnd, "строка 16: после строки конца журнала ещё строк: 2; преобразование их не читает"}}}),
    ParamName<FindingCase>);

TEST(JournalCheckTest, EndLineWithoutItsLineEndIsTheEnd) {
  // An end line without its CRLF still ends the journal, both for the checker and for the
  // conversion.
  const auto journal = Journal(CleanRecords(), "000010");
  EXPECT_TRUE(CheckJournalText(journal, "00120045.lmk").consistent());
  EXPECT_FALSE(ConversionEndsBad(journal, "00120045.lmk"));
}

TEST(JournalCheckTest, JournalOfTheSimulatedTerminalIsConsistent) {
  const auto records = sim::GenerateJournalRecords(17, 3000);
  const auto check = CheckJournalText(Journal(records, "003001\r\n"), "00120045.lmk");
  EXPECT_TRUE(check.consistent()) << JournalCheckText(check);
  EXPECT_EQ(check.records, 3000u);
  EXPECT_EQ(check.receipts, static_cast<std::uint64_t>(std::count_if(
                                records.begin(), records.end(), [](const std::string& r) { return r[6] == 'Z'; })));
  EXPECT_GT(check.totalsCompared, check.receipts / 2);  // most receipts hold goods lines only
  EXPECT_GT(check.shifts, 1u);
}

TEST(JournalCheckTest, KeepsTheFirstFindingsAndCountsThemAll) {
  auto records = CleanRecords();
  for (auto& record : records) {
    if (record[6] != 'Z') record[6] = 'B';
  }
  const auto check = CheckJournalText(Journal(records), "00120045.lmk", 4);
  EXPECT_EQ(check.found, 6u);
  EXPECT_EQ(check.foundOfKind[static_cast<std::size_t>(Kind::kDamaged)], 6u);
  ASSERT_EQ(check.findings.size(), 4u);
  EXPECT_EQ(check.findings[3].line, 11u);
  EXPECT_EQ(TextLines(JournalCheckText(check)).back(),
            "записей: 9, чеков: 3 (сверено итогов: 0), смен: 2; замечаний: 6 (показаны первые 4), журнал не согласован; "
            "преобразование закончит отчёт строкой «Bad»");
}

TEST(JournalCheckTest, JsonCarriesCountsAndFindingsWithEveryTextEscaped) {
  const std::string name = "a\"b\\c\td\xFF!.lmk";  // not of the TTTTSSSS form: no name finding
  const auto check = CheckJournalText(
      WithReceiptEnd(3, [] {
        ReceiptEnd end = End("00047", "0000002350", "050309", "1420");
        end.rate = "1800";
        return end;
      }()),
      name);
  EXPECT_EQ(JournalCheckJson(check),
            R"({"journal":"a\"b\\c\td\ufffd!.lmk","consistent":false,"convertible":true,"records":9,"receipts":3,)"
            R"("totals_compared":2,"shifts":2,"terminal":"0012","shift":"0045","end_line":true,"found":1,"found_of_kind":{"header":0,)"
            R"("end":0,"gap":0,"repeat":0,"order":0,"number":0,"receipt_end":0,"receipt_total":1,"shift":0,)"
            R"("damaged":0},"findings":[{"kind":"receipt_total","line":8,"record":3,"message":"итог чека 00047 )"
            R"(23.50 не равен сумме его строк товара 23.51","receipt":"00047","receipt_total":2350,)"
            R"("goods_sum":2351}]})"
            "\n");
}

TEST(JournalCheckTest, FileThatCannotBeReadGivesTheSystemsReason) {
  TempDir folder;
  const auto missing = folder.path() / "00120045.lmk";
  const auto check = CheckJournalFile(missing);
  EXPECT_FALSE(check.readable());
  EXPECT_FALSE(check.consistent());
  // A missing file is unreadable. Its text is only the reason, built from the system message for
  // ENOENT, and its JSON holds just the journal, consistent false and that error.
  const std::string error =
      "не могу прочитать журнал «" + missing.string() + "»: " + std::generic_category().message(ENOENT);
  EXPECT_EQ(JournalCheckText(check), error + "\n");
  EXPECT_EQ(JournalCheckJson(check), R"({"journal":")" + missing.string() + R"(","consistent":false,"error":")" + error +
                                         "\"}\n");
  // A directory given as the journal yields the system's is-a-directory message.
  EXPECT_EQ(CheckJournalFile(folder.path()).readError,
            "не могу прочитать журнал «" + folder.path().string() + "»: " +
                std::make_error_code(std::errc::is_a_directory).message());
}

TEST(JournalCheckTest, FileGivesWhatItsTextGives) {
  TempDir folder;
  const auto file = folder.path() / "00120044.lmk";
  // Without(8) leaves a gap, and the name 00120044.lmk disagrees with the header's shift 0045,
  // which makes two findings. The text check, given the same path, produces the same text, so the
  // name finding comes from the path's file name.
  const auto journal = Journal(Without(8));
  WriteFile(file, journal);
  const auto check = CheckJournalFile(file);
  EXPECT_EQ(check.journal, file.string());
  EXPECT_EQ(JournalCheckText(check), JournalCheckText(CheckJournalText(journal, file)));
  EXPECT_EQ(check.found, 2u);  // the gap and the name
}

// "Damaged" is what the conversion itself refuses, record by record.
TEST(RecordFaultTest, IsExactlyWhatTheConversionRefuses) {
  // Starts from the golden records and adds, for each one, copies cut at several lengths and
  // copies with one byte replaced by ';', CR, a space or 'B' at several positions; positions past
  // a record's end are skipped.
  std::vector<std::string> records = GoldenRecords();
  for (const std::string& record : GoldenRecords()) {
    for (const std::size_t cut : {std::size_t{5}, std::size_t{7}, std::size_t{21}, std::size_t{29}, std::size_t{37},
                                  std::size_t{91}}) {
      if (cut < record.size()) records.push_back(record.substr(0, cut));
    }
    for (const std::size_t at : {std::size_t{8}, std::size_t{15}, std::size_t{25}, std::size_t{33}, std::size_t{86},
                                 std::size_t{90}}) {
      for (const char bad : {';', '\r', ' ', 'B'}) {
        if (at >= record.size()) continue;
        std::string changed = record;
        changed[at] = bad;
        records.push_back(changed);
      }
    }
  }
  // Each character of the string, including 'B' and a space, is put in turn as the type of the
  // fifth golden record.
  for (const char type : std::string("SKRVCTDNMXZAEB ")) {
    std::string record = GoldenRecords()[4];
    record[6] = type;
    records.push_back(record);
  }
  for (const std::string& record : records) {
    // A fresh state for each record judges that record alone. A record converts when it fits the
    // report fields and ConvertRecord does not return kUnknownRecord, and FindRecordFault must
    // report no fault in exactly those cases.
    CarriedState state;
    ConvertedLines lines;
    const bool converts = FitsReportFields(record) &&
                          ConvertRecord(record, ReceiptStamp{}, "12", state, lines) != kUnknownRecord;
    EXPECT_EQ(FindRecordFault(record) == RecordFault::kNone, converts) << record;
  }
}

}  // namespace
}  // namespace lmk::test
