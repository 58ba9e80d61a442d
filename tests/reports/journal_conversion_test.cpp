/*
 * Tests the journal conversion, both from file to file and in memory; its report opens with "#",
 * the terminal and the shift, followed by semicolon lines. The fixture writes the journal to
 * 00120045.lmk and converts it into 00120045.rep beside it. The ending suite runs every case both
 * ways and demands the same bytes, result code and message from each. Further tests cover aborting
 * through the flag the conversion reads at each block, files that cannot be opened, read or
 * written, replacement of an earlier report, and the extensions CheckJournalName accepts.
 */
#include <gtest/gtest.h>

#include "file_size_limit.h"
#include "journal_conversion.h"
#include "journal_fixtures.h"
#include "journal_name.h"
#include "report_texts.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

// "Прервать" pressed while the front end is kept alive at the n-th block.
class AbortAtBlock : public SilentProgress {
 public:
  explicit AbortAtBlock(int block) : block_(block) {}
  // KeepAlive is called once per block, and the block-th call raises abortFlag, which the
  // conversion reads through the reference it was given. Block 1 therefore aborts before any
  // receipt is written, and block 2 aborts after the first receipt.
  void KeepAlive() override {
    if (++kept_ == block_) abortFlag = 1;
  }
  int abortFlag = 0;

 private:
  int block_;
  int kept_ = 0;
};

class JournalConversionTest : public ::testing::Test {
 protected:
  // abortFlag is taken by reference, so the conversion sees a change made while it runs, such as
  // the one AbortAtBlock makes.
  Outcome Convert(const std::string& journal, Progress& progress, const int& abortFlag = kNoAbort) {
    WriteFile(journalFile, journal);
    return ConvertJournal(journalFile, reportFile, progress, abortFlag);
  }
  Outcome Convert(const std::string& journal) {
    SilentProgress progress;
    return Convert(journal, progress);
  }
  std::string Report() const { return ReadFile(reportFile).value_or("<none>"); }

  TempDir folder;
  std::filesystem::path journalFile = folder.path() / "00120045.lmk";
  std::filesystem::path reportFile = folder.path() / "00120045.rep";
};

TEST_F(JournalConversionTest, GoldenJournalGivesTheReportWorkedOutByHand) {
  const Outcome outcome = Convert(GoldenJournal());
  EXPECT_EQ(outcome.code, kOk);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(Report(), Lines(GoldenReportLines()));
}

// The report lines of the first receipt of the golden journal.
std::string FirstReceiptLines() {
  // Skips the three report header lines; the next nine lines belong to the first receipt.
  const auto lines = GoldenReportLines();
  return Lines({lines.begin() + 3, lines.begin() + 12});
}

std::vector<std::string> FirstReceipt() {
  // The first five golden records form one receipt, which ends in its Z record.
  const auto records = GoldenRecords();
  return {records.begin(), records.begin() + 5};
}

std::string JournalOf(std::vector<std::string> records, const std::string& tail) {
  return JournalHeader() + Lines(records) + tail;
}

// Terminal 0012 and shift 0045 are written without leading zeros. A header that turns invalid
// leaves only the lines written so far, such as "#" alone when the terminal is not four digits.
const std::string kReportHeader = "#\r\n12\r\n45\r\n";
const std::string kBad = "Bad\r\n";

struct EndingCase {
  std::string name;
  std::string journal;
  ResultCode code;
  std::string report;
  // Set when the outcome message must be the wrong-structure text for the journal; otherwise the
  // message must be empty.
  bool structureMessage = false;
};

class JournalEndingTest : public JournalConversionTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(JournalEndingTest, LeavesTheseBytes) {
  WriteFile(reportFile, "an earlier report\r\n");  // every ending replaces it
  const Outcome outcome = Convert(GetParam().journal);
  EXPECT_EQ(outcome.code, GetParam().code);
  EXPECT_EQ(Report(), GetParam().report);
  EXPECT_EQ(outcome.message, GetParam().structureMessage ? FileMessage(kWrongStructureText, journalFile) : "");
}

TEST_P(JournalEndingTest, InMemoryLeavesTheSameBytes) {
  std::string report;
  SilentProgress progress;
  const Outcome outcome = ConvertJournalText(GetParam().journal, journalFile, report, progress);
  EXPECT_EQ(outcome.code, GetParam().code);
  EXPECT_EQ(report, GetParam().report);
  EXPECT_EQ(outcome.message, GetParam().structureMessage ? FileMessage(kWrongStructureText, journalFile) : "");
}

std::vector<std::string> Repeated(const std::string& record, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), record);
}

// One goods line of price 1.00 and quantity 1.000; when a receipt end follows it, it becomes the
// report line "1;05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;".
const std::string kSale = GoodsRecord("000001", 'S', "00047", "0000000100", "001000", "01");

// The first receipt with ';' and CR wherever its types read nothing: the record number, the
// goods code of a type without one, the tail after the last position read, and the four
// positions of a receipt end between its further amount and its tax rate.
std::vector<std::string> FirstReceiptWithFreeText() {
  auto records = FirstReceipt();
  records[0].replace(30, 8, "1;\r4;6;8");  // "S"
  records[1] += "; free\rtext;";           // "K"
  records[2].replace(0, 6, "00;0\r3");     // "C"
  records[3] += ";10%\r";                   // "D"
  records[4].replace(84, 4, ";\r;;");       // "Z"
  records[4] += ";";
  return records;
}

// The same receipt with a ';' where a type does read: the goods code of a "K".
std::vector<std::string> FirstReceiptWithSeparatorInAGoodsCode() {
  auto records = FirstReceipt();
  records[1].replace(33, 1, ";");
  return records;
}

// A journal that has its end line gives kOk even when a receipt is left without its Z; that
// receipt is dropped. A journal that stops before the end line, or that holds a record the
// conversion refuses, gives kNotDone and a final "Bad" line. A refused record loses its whole
// block: lines already written stay, but nothing of the block holding it is written. A line of 98
// characters plus CRLF converts, while one of 99 leaves a remainder that is read as a record of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Endings, JournalEndingTest,
    ::testing::Values(
        EndingCase{"EndLineWithoutLineEnd", JournalOf(FirstReceipt(), "000006"), kOk, kReportHeader + FirstReceiptLines()},
        EndingCase{"EndLineDropsAReceiptWithoutEnd", JournalOf(FirstReceipt(), Lines({kSale}) + "000007\r\n"), kOk,
             kReportHeader + FirstReceiptLines()},
        EndingCase{"PartialJournal", JournalOf(FirstReceipt(), ""), kNotDone, kReportHeader + FirstReceiptLines() + kBad},
        EndingCase{"PartialJournalInsideAReceipt", JournalOf(FirstReceipt(), Lines({kSale})), kNotDone,
             kReportHeader + FirstReceiptLines() + kBad},
        EndingCase{"FileEndsInsideALine", JournalOf(FirstReceipt(), "0000061"), kNotDone, kReportHeader + FirstReceiptLines() + kBad},
        // A ';' would split a field: the receipt holding it is not converted.
        EndingCase{"SeparatorInsideARecord",
             JournalOf(FirstReceipt(), Lines({GoodsRecord("000006", 'S', "00048", "0000;00100", "001000", "01"),
                                              ReceiptEndRecord({.number = "000007", .receipt = "00048"})}) +
                                           "000008\r\n"),
             kNotDone, kReportHeader + FirstReceiptLines() + kBad},
        EndingCase{"FreeTextWhereTheTypesReadNothing", JournalOf(FirstReceiptWithFreeText(), "000006\r\n"), kOk,
             kReportHeader + FirstReceiptLines()},
        EndingCase{"SeparatorInTheGoodsCodeOfACodedType", JournalOf(FirstReceiptWithSeparatorInAGoodsCode(), "000006\r\n"),
             kNotDone, kReportHeader + kBad},
        EndingCase{"EmptyJournalBody", JournalHeader() + "000001\r\n", kOk, kReportHeader},
        EndingCase{"TerminalNotFourDigits", JournalHeader("00a2"), kNotDone, "#\r\n" + kBad, true},
        EndingCase{"ShiftNotFourDigits", JournalHeader("0012", "45"), kNotDone, "#\r\n12\r\n" + kBad, true},
        EndingCase{"HeaderLineOf100Characters", std::string(100, 'x') + "\r\n" + JournalHeader().substr(33), kNotDone, "#\r\n" + kBad},
        EndingCase{"FileEndsInTheHeader", JournalHeader().substr(0, 60), kNotDone, "#\r\n12\r\n" + kBad},
        EndingCase{"UnknownTypeAfterWrittenLines",
             JournalOf({kSale, GoodsRecord("000002", 'B', "00047", "0000000100", "001000", "01"), FirstReceipt().back()}, "000006\r\n"),
             kNotDone, kReportHeader + "1;05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;\r\n" + kBad},
        EndingCase{"ShortLineAfterWrittenLines", JournalOf({kSale, kSale.substr(0, 20), FirstReceipt().back()}, "000006\r\n"),
             kNotDone, kReportHeader + "1;05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;\r\n" + kBad},
        EndingCase{"Line99CharactersLongIsCut",
             JournalOf({kSale + std::string(99 - kSale.size(), '0'), FirstReceipt().back()}, "000006\r\n"), kNotDone,
             kReportHeader + "1;05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;\r\n" + kBad},
        EndingCase{"Line98CharactersLongConverts",
             JournalOf({kSale + std::string(98 - kSale.size(), '0'), FirstReceipt().back()}, "000006\r\n"), kOk,
             kReportHeader + "1;05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;\r\n" +
                 Lines({"4;05.03.2009;14:20:00;37;12;47;3;;0;0.00;18.000;3.60;", "5;05.03.2009;14:20:00;71;12;47;3;;0;0.00;18.000;3.60;",
                        "2;05.03.2009;14:20:00;40;12;47;3;;0;25.00;1.000;20.01;", "3;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;16.41;"})},
        EndingCase{"BlockOf500LinesWithoutReceiptEnd", JournalOf(FirstReceipt(), Lines(Repeated(kSale, 500)) + "000999\r\n"), kNotDone,
             kReportHeader + FirstReceiptLines() + kBad},
        EndingCase{"BlockOf499LinesAndItsEnd",
             JournalOf(Repeated(kSale, 499), Lines({FirstReceipt().back()}) + "000501\r\n"), kOk,
             [] {
               // Builds the 499 sale lines numbered 1-499, followed by the four lines the receipt
               // end contributes, numbered as the conversion numbers them after the block.
               std::string report = kReportHeader;
               for (int n = 1; n <= 499; ++n) {
                 report += std::to_string(n) + ";05.03.2009;14:20:00;1;12;47;3;;1;1.00;1.000;1.00;\r\n";
               }
               return report + Lines({"502;05.03.2009;14:20:00;37;12;47;3;;0;0.00;18.000;3.60;",
                                      "503;05.03.2009;14:20:00;71;12;47;3;;0;0.00;18.000;3.60;",
                                      "500;05.03.2009;14:20:00;40;12;47;3;;0;25.00;1.000;20.01;",
                                      "501;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;16.41;"});
             }()},
        EndingCase{"ShortReceiptEndWritesNoneOfItsBlock",
             JournalOf({kSale, FirstReceipt().back().substr(0, 91)}, "000003\r\n"), kNotDone, kReportHeader + kBad}),
    ParamName<EndingCase>);

TEST_F(JournalConversionTest, AbortBeforeTheFirstBlockLeavesTheHeader) {
  AbortAtBlock progress(1);
  const Outcome outcome = Convert(GoldenJournal(), progress, progress.abortFlag);
  // An abort at the first block leaves only the report header and the aborted line.
  EXPECT_EQ(outcome.code, kAborted);
  EXPECT_EQ(Report(), kReportHeader + kAbortedLine + "\r\n");
}

TEST_F(JournalConversionTest, AbortAtTheSecondBlockKeepsTheFirstReceipt) {
  AbortAtBlock progress(2);
  EXPECT_EQ(Convert(GoldenJournal(), progress, progress.abortFlag).code, kAborted);
  // Each receipt's lines are written before the next KeepAlive, so an abort at block 2 keeps the
  // first receipt whole.
  EXPECT_EQ(Report(), kReportHeader + FirstReceiptLines() + kAbortedLine + "\r\n");
}

TEST_F(JournalConversionTest, JournalThatCannotBeOpenedCreatesNoReport) {
  SilentProgress progress;
  // The journal is never written here, so opening it fails, and no report file appears at all.
  const Outcome outcome = ConvertJournal(journalFile, reportFile, progress, kNoAbort);
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotOpenText, journalFile));
  EXPECT_FALSE(std::filesystem::exists(reportFile));
}

TEST_F(JournalConversionTest, ReportThatCannotBeCreated) {
  // A directory standing at the report's path cannot be created as a file.
  std::filesystem::create_directory(reportFile);
  const Outcome outcome = Convert(GoldenJournal());
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotCreateText, reportFile));
}

TEST_F(JournalConversionTest, FailedWriteIsNotSuccess) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  WriteFile(journalFile, GoldenJournal());
  SilentProgress progress;
  // /dev/full opens but fails every write for lack of space, so a run that would otherwise succeed
  // must end in kNotDone with the cannot-create message.
  const Outcome outcome = ConvertJournal(journalFile, "/dev/full", progress, kNoAbort);
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotCreateText, "/dev/full"));
}

// What the folder holds besides the journal: the report alone, never a half file.
std::vector<std::string> FilesBesideTheJournal(const std::filesystem::path& folder) {
  // Lists every name except the journal, so a temporary file left behind by a conversion would
  // show up here.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "00120045.lmk") names.push_back(entry.path().filename().string());
  }
  return names;
}

const std::string kEarlierReport = Lines(GoldenReportLines());

TEST_F(JournalConversionTest, FullDiskLeavesTheEarlierReport) {
  WriteFile(journalFile, GoldenJournal() );
  WriteFile(reportFile, kEarlierReport);
  std::filesystem::permissions(reportFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Outcome outcome;
  {
    // While limit lives, files may grow to only 100 bytes, so writing the new report fails
    // partway. The block ends before the checks, which restores the previous limit and the SIGXFSZ
    // handling. The earlier report must then come back unchanged, with no partial file beside it.
    FileSizeLimit limit(100);
    SilentProgress progress;
    outcome = ConvertJournal(journalFile, reportFile, progress, kNoAbort);
  }
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotCreateText, reportFile));
  EXPECT_EQ(Report(), kEarlierReport);
  EXPECT_EQ(FilesBesideTheJournal(folder.path()), std::vector<std::string>{"00120045.rep"});
}

TEST_F(JournalConversionTest, JournalThatCannotBeReadLeavesTheEarlierReport) {
  WriteFile(reportFile, kEarlierReport);
  SilentProgress progress;
  // Opens as a file, but its first read fails.
  const Outcome outcome = ConvertJournal("/proc/self/mem", reportFile, progress, kNoAbort);
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotOpenText, "/proc/self/mem"));
  // A failed read keeps the earlier report and leaves no new file.
  EXPECT_EQ(Report(), kEarlierReport);
  EXPECT_EQ(FilesBesideTheJournal(folder.path()), std::vector<std::string>{"00120045.rep"});
}

TEST_F(JournalConversionTest, NewReportTakesThePlaceAndPermissionsOfTheEarlierOne) {
  WriteFile(reportFile, "an earlier report\r\n");
  const auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                           std::filesystem::perms::group_read;
  std::filesystem::permissions(reportFile, permissions);
  // The new report keeps the earlier file's mode, owner read-write plus group read, rather than
  // taking a default.
  EXPECT_EQ(Convert(GoldenJournal()).code, kOk);
  EXPECT_EQ(Report(), Lines(GoldenReportLines()));
  EXPECT_EQ(std::filesystem::status(reportFile).permissions(), permissions);
  EXPECT_EQ(FilesBesideTheJournal(folder.path()), std::vector<std::string>{"00120045.rep"});
}

TEST_F(JournalConversionTest, ReportThroughALinkReplacesTheFileLinkedTo) {
  const auto elsewhere = folder.path() / "kept" ;
  std::filesystem::create_directory(elsewhere);
  WriteFile(elsewhere / "shift.rep", "an earlier report\r\n");
  // The report path is a link into another folder. The link must stay a link, the linked file gets
  // the new report, and that folder holds just the one file afterwards.
  std::filesystem::create_symlink(elsewhere / "shift.rep", reportFile);
  EXPECT_EQ(Convert(GoldenJournal()).code, kOk);
  EXPECT_TRUE(std::filesystem::is_symlink(reportFile));
  EXPECT_EQ(ReadFile(elsewhere / "shift.rep"), Lines(GoldenReportLines()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1);
}

struct NameCase {
  std::string name;
  std::string file;
  std::string report;  // empty: refused
  // Chooses which refusal message is expected: the wrong-name text or the wrong-structure text.
  bool wrongName = false;
};

class JournalNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(JournalNameTest, AcceptsOrRefuses) {
  const std::filesystem::path journal = std::filesystem::path("/tmp/el_gurnal") / GetParam().file;
  std::filesystem::path report;
  // On success, the report path is the journal path with everything after the last dot replaced by
  // "rep".
  const Outcome outcome = CheckJournalName(journal, report);
  if (!GetParam().report.empty()) {
    EXPECT_EQ(outcome.code, kOk);
    EXPECT_EQ(report, std::filesystem::path("/tmp/el_gurnal") / GetParam().report);
  } else {
    EXPECT_EQ(outcome.code, kNotDone);
    EXPECT_EQ(outcome.message, FileMessage(GetParam().wrongName ? kWrongNameText.view() : kWrongStructureText.view(), journal));
  }
}

// A three-character extension is accepted when at least one of its characters is l, m or k in that
// place, in either case, as in "a.xMx". "prt", "345" and "rep" match in no place and get the
// wrong-structure refusal. Extensions that are not three characters long, or no extension at all,
// get the wrong-name refusal.
INSTANTIATE_TEST_SUITE_P(
    Names, JournalNameTest,
    ::testing::Values(NameCase{"Lmk", "00120045.lmk", "00120045.rep"}, NameCase{"Upper", "00120045.LMK", "00120045.rep"},
                      NameCase{"FirstLetterEnough", "a.lxx", "a.rep"}, NameCase{"SecondLetterEnough", "a.xMx", "a.rep"},
                      NameCase{"ThirdLetterEnough", "a.xxk", "a.rep"}, NameCase{"DotsBefore", "a.b.lmk", "a.b.rep"},
                      NameCase{"Partial", "00120045.prt", ""}, NameCase{"Receipt", "00120045.345", ""},
                      NameCase{"Report", "00120045.rep", ""}, NameCase{"ShortExtension", "00120045.7", "", true},
                      NameCase{"LongExtension", "00120045.lmkk", "", true}, NameCase{"NoExtension", "00120045", "", true}),
    ParamName<NameCase>);

}  // namespace
}  // namespace lmk::test
