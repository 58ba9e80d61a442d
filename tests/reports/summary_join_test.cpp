/*
 * Checks that joining a terminal's shift reports gives one summary with its lines renumbered in
 * one run and a closing line after each shift, and that a failed join leaves the earlier summary
 * as it was with no other new file in the folder. The fixture's Join runs BuildSummary over the
 * report files. Whenever a summary file exists afterwards, it repeats the join in memory with
 * JoinShiftTexts, and both must agree on code and message, and also on bytes after success or
 * abort. Each report starts with the lines "#", "12" and its shift number. AbortWhileJoining stops
 * a join from inside the progress callback.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "file_size_limit.h"
#include "report_texts.h"
#include "shift_reports.h"
#include "summary_join.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

// "Прервать" pressed while the shift is shown: the join stops before the next one.
class AbortWhileJoining : public SilentProgress {
 public:
  explicit AbortWhileJoining(int shift) : shown_(kShiftLabel + std::to_string(shift)) {}
  void Reached(std::string_view howFar, std::uint64_t, std::uint64_t) override {
    // AbortBeforeTheSecondShift hands this flag to BuildSummary as its abort argument, so raising
    // it while shift 42 is shown ends the join before shift 43.
    if (howFar == shown_) abortFlag = 1;
  }
  int abortFlag = 0;

 private:
  std::string shown_;
};

class SummaryJoinTest : public ::testing::Test {
 protected:
  // Joins the files, and checks that the same reports joined in memory give the same
  // outcome, and the same bytes where the summary was written.
  Outcome Join(int first, int last, char state = '0') {
    const SummaryJob job{folder.path(), "0012", {first, last}, state};
    SilentProgress progress;
    const Outcome outcome = BuildSummary(job, progress, kNoAbort);
    // The comparison also runs after a failure that kept an earlier summary; a failure with no
    // earlier summary skips it.
    if (std::filesystem::is_regular_file(SummaryFileName(folder.path(), "0012"))) ExpectSameInMemory(job, outcome);
    return outcome;
  }
  void ExpectSameInMemory(const SummaryJob& job, const Outcome& fromFiles) {
    std::vector<std::string> texts;  // up to the first missing report
    for (int shift = job.range.first; shift <= job.range.last; ++shift) {
      const auto text = ReadFile(ShiftFileName(folder.path(), "0012", shift));
      // Stopping here hands the in-memory join fewer texts than the range, as in
      // MissingShiftInsideTheRange, and it must still give the same code and the same message
      // naming the missing file.
      if (!text) break;
      texts.push_back(*text);
    }
    const std::vector<std::string_view> reports(texts.begin(), texts.end());
    std::string summary;
    SilentProgress progress;
    const Outcome outcome = JoinShiftTexts(job, reports, summary, progress);
    EXPECT_EQ(outcome.code, fromFiles.code);
    EXPECT_EQ(outcome.message, fromFiles.message);
    // Only success and abort write a summary; after a failure the file holds the earlier summary,
    // which the in-memory text need not match.
    if (outcome.code == kOk || outcome.code == kAborted) {
      EXPECT_EQ(summary, Summary());
    }
  }
  // A good summary of an earlier run, which a failed join must leave as it was.
  void EarlierSummary() { WriteFile(SummaryFileName(folder.path(), "0012"), kEarlier); }
  // The summary as it is, and nothing else beside the shift reports: no half file.
  void ExpectEarlierSummaryOnly() {
    EXPECT_EQ(Summary(), kEarlier);
    // Any other entry, such as a leftover partial file, fails with its name; each allowed name is
    // 12 characters ending in ".rep".
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const auto name = entry.path().filename().string();
      EXPECT_TRUE(name == "0012_lmk.rep" || (name.size() == 12 && name.ends_with(".rep"))) << name;
    }
  }
  std::string Summary() const { return ReadFile(SummaryFileName(folder.path(), "0012")).value_or("<none>"); }
  void Shift(int shift, const std::vector<std::string>& lines) { WriteShiftReport(folder.path(), shift, lines); }

  TempDir folder;
  const std::string kEarlier = Lines({"#", "12", "40", ReportLine(1, 40)});
};

const std::string kHeader = "#\r\n12\r\n42\r\n";

// A closing line has code 61, a receipt one past the last receipt of its shift, and the shift
// number; its line number continues the summary's numbering.
std::string Closing(int number, int receipt, int shift) {
  return std::to_string(number) + ";05.03.2009;14:20:00;61;12;" + std::to_string(receipt) + ";3;" +
         std::to_string(shift) + ";12;0.00;0.000;0.00;";
}

TEST_F(SummaryJoinTest, RenumbersAndClosesEveryShift) {
  Shift(42, {ReportLine(1, 47), ReportLine(2, 48)});
  Shift(43, {ReportLine(1, 49), ReportLine(2, 50), ReportLine(3, 50)});
  const Outcome outcome = Join(42, 43);
  EXPECT_EQ(outcome.code, kOk);
  EXPECT_EQ(Summary(), kHeader + Lines({ReportLine(1, 47), ReportLine(2, 48), Closing(3, 49, 42), ReportLine(4, 49),
                                        ReportLine(5, 50), ReportLine(6, 50), Closing(7, 51, 43)}));
}

TEST_F(SummaryJoinTest, StateDigitLeavesOnlyTheLastShiftOpen) {
  Shift(42, {ReportLine(1, 47)});
  Shift(43, {ReportLine(1, 49)});
  EXPECT_EQ(Join(42, 43, '1').code, kOk);
  EXPECT_EQ(Summary(), kHeader + Lines({ReportLine(1, 47), Closing(2, 48, 42), ReportLine(3, 49)}));
}

TEST_F(SummaryJoinTest, ShiftWithoutLinesLeavesAGap) {
  Shift(42, {ReportLine(1, 47)});
  Shift(43, {});
  Shift(44, {ReportLine(1, 60)});
  EXPECT_EQ(Join(42, 44).code, kOk);
  EXPECT_EQ(Summary(), kHeader + Lines({ReportLine(1, 47), Closing(2, 48, 42), ReportLine(4, 60), Closing(5, 61, 44)}));
}

TEST_F(SummaryJoinTest, BadTailLeavesTheEarlierSummary) {
  Shift(42, {ReportLine(1, 47)});
  Shift(43, {ReportLine(1, 49), "Bad"});
  Shift(44, {ReportLine(1, 60)});
  EarlierSummary();
  EXPECT_EQ(Join(42, 44).code, kNotDone);
  ExpectEarlierSummaryOnly();
}

TEST_F(SummaryJoinTest, FailureWithoutAnEarlierSummaryLeavesNone) {
  Shift(42, {ReportLine(1, 47)});
  Shift(43, {ReportLine(1, 49), "Bad"});
  EXPECT_EQ(Join(42, 43).code, kNotDone);
  EXPECT_EQ(Summary(), "<none>");
}

struct FailureCase {
  std::string name;
  std::string secondFile;  // the report of shift 43
  ResultCode code;
};

class SummaryFailureTest : public SummaryJoinTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SummaryFailureTest, LeavesTheEarlierSummary) {
  Shift(42, {ReportLine(1, 47)});
  WriteFile(ShiftFileName(folder.path(), "0012", 43), GetParam().secondFile);
  EarlierSummary();
  const Outcome outcome = Join(42, 43);
  EXPECT_EQ(outcome.code, GetParam().code);
  EXPECT_EQ(outcome.message, "");
  ExpectEarlierSummaryOnly();
}

// In order: "Bad" in place of the terminal line, a shift holding only the aborted line, a two-line
// header, an empty file, a seven-digit shift number giving kInternalError, a first semicolon at
// offset 10, a line of exactly 100 characters, and a last line with no CRLF.
INSTANTIATE_TEST_SUITE_P(
    Failures, SummaryFailureTest,
    ::testing::Values(FailureCase{"FailedHeader", "#\r\nBad\r\n", kNotDone},
                      FailureCase{"AbortedBeforeItsFirstReceipt", Lines({"#", "12", "43", kAbortedLine.str()}), kNotDone},
                      FailureCase{"HeaderOnlyTwoLines", "#\r\n12\r\n", kNotDone},
                      FailureCase{"EmptyFile", "", kNotDone},
                      FailureCase{"ShiftTextTooLong", "#\r\n12\r\n1234567\r\n", kInternalError},
                      FailureCase{"SemicolonTooFar", Lines({"#", "12", "43", "1234567890;x;"}), kNotDone},
                      FailureCase{"LineOf100Characters", Lines({"#", "12", "43"}) + "1;" + std::string(98, 'x') + "\r\n", kNotDone},
                      FailureCase{"EndsInsideALine", Lines({"#", "12", "43"}) + ReportLine(1, 49), kNotDone}),
    ParamName<FailureCase>);

TEST_F(SummaryJoinTest, LastLineWithoutTheFieldsOfAClosingLine) {
  Shift(42, {"1;05.03.2009;x;"});
  EarlierSummary();
  EXPECT_EQ(Join(42, 42).code, kNotDone);
  ExpectEarlierSummaryOnly();
}

TEST_F(SummaryJoinTest, MissingShiftInsideTheRange) {
  Shift(42, {ReportLine(1, 47)});
  EarlierSummary();
  const Outcome outcome = Join(42, 43);
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kCannotOpenText, ShiftFileName(folder.path(), "0012", 43)));
  ExpectEarlierSummaryOnly();
}

TEST_F(SummaryJoinTest, FullDiskLeavesTheEarlierSummary) {
  for (int shift = 42; shift <= 44; ++shift) Shift(shift, {ReportLine(1, shift), ReportLine(2, shift)});
  EarlierSummary();
  Outcome outcome;
  {
    // The limit lives only in this block; three shifts of two lines run well past 100 bytes, so
    // writing the summary fails.
    FileSizeLimit limit(100);
    SilentProgress progress;
    outcome = BuildSummary({folder.path(), "0012", {42, 44}, '0'}, progress, kNoAbort);
  }
  EXPECT_EQ(outcome.code, kNotDone);
  EXPECT_EQ(outcome.message, FileMessage(kSummaryCannotCreateText, SummaryFileName(folder.path(), "0012")));
  ExpectEarlierSummaryOnly();
}

TEST_F(SummaryJoinTest, AbortBeforeTheSecondShift) {
  Shift(42, {ReportLine(1, 47)});
  Shift(43, {ReportLine(1, 49)});
  EarlierSummary();  // what the operator stopped replaces it
  AbortWhileJoining progress(42);
  EXPECT_EQ(BuildSummary({folder.path(), "0012", {42, 43}, '0'}, progress, progress.abortFlag).code, kAborted);
  EXPECT_EQ(Summary(), kHeader + Lines({ReportLine(1, 47), Closing(2, 48, 42), kAbortedLine.str()}));
}

TEST_F(SummaryJoinTest, SummaryThatCannotBeCreatedKeepsItsLatinC) {
  Shift(42, {ReportLine(1, 47)});
  std::filesystem::create_directory(SummaryFileName(folder.path(), "0012"));
  const Outcome outcome = Join(42, 42);
  EXPECT_EQ(outcome.code, kNotDone);
  // The message is compared byte for byte, the one unescaped Latin c included, then "\r(", the
  // shown path and ")".
  EXPECT_EQ(outcome.message, "\xCD\xE5 \xEC\xEE\xE3\xF3 c\xEE\xE7\xE4\xE0\xF2\xFC \xF4\xE0\xE9\xEB \r(" +
                                 ShownFilePath(SummaryFileName(folder.path(), "0012")) + ")");
}

TEST_F(SummaryJoinTest, ConvertedJournalJoinsWithItsClosingLine) {
  const auto golden = GoldenReportLines();
  WriteFile(ShiftFileName(folder.path(), "0012", 45), Lines(golden));
  EXPECT_EQ(Join(45, 45).code, kOk);
  std::vector<std::string> expected(golden.begin(), golden.begin() + 3);
  for (std::size_t i = 3; i < golden.size(); ++i) {
    expected.push_back(std::to_string(i - 2) + golden[i].substr(golden[i].find(';')));
  }
  // Line number 27 means the golden report has 26 lines after its header.
  expected.push_back("27;07.03.2009;09:05:00;61;12;50;1;45;12;0.00;0.000;0.00;");
  EXPECT_EQ(Summary(), Lines(expected));
}

}  // namespace
}  // namespace lmk::test
