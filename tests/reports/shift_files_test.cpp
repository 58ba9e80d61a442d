/*
 * Tests shift report files. FindShiftRange is run over empty reports written into a temporary
 * folder, alongside checks on the file name forms, the plain-name check and parsing of a
 * first-last range text. ShiftClosingLine is checked building a closing line from a shift's last
 * report line.
 */
#include <gtest/gtest.h>

#include "shift_closing_line.h"
#include "shift_reports.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

struct RangeCase {
  std::string name;
  std::vector<int> files;
  int lastClosed;
  std::optional<std::pair<int, int>> range;
};

class FindShiftRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FindShiftRangeTest, FindsTheConsecutiveShifts) {
  TempDir folder;
  // Each shift gets an empty report, so only the file names matter to FindShiftRange.
  for (const int shift : GetParam().files) WriteShiftReport(folder.path(), shift, {});
  const auto range = FindShiftRange(folder.path(), "0012", GetParam().lastClosed);
  ASSERT_EQ(range.has_value(), GetParam().range.has_value());
  if (range) {
    EXPECT_EQ(std::make_pair(range->first, range->last), *GetParam().range);
  }
}

// The run must end at the last closed shift or the one before it, and reaches back to the first
// gap. Files 40 and 42–45 with 45 closed give 42–45, while a lone 43 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Ranges, FindShiftRangeTest,
    ::testing::Values(RangeCase{"UpToTheLastClosed", {42, 43, 44, 45}, 45, std::pair{42, 45}},
                      RangeCase{"LastClosedMissing", {41, 42, 43, 44}, 45, std::pair{41, 44}},
                      RangeCase{"GapBeforeTheLast", {43}, 45, std::nullopt},
                      RangeCase{"StopsAtAGap", {40, 42, 43, 44, 45}, 45, std::pair{42, 45}},
                      RangeCase{"OnlyTheLastClosed", {45}, 45, std::pair{45, 45}},
                      RangeCase{"FirstShift", {1}, 1, std::pair{1, 1}},
                      RangeCase{"FourDigitNames", {9999}, 9999, std::pair{9999, 9999}},
                      RangeCase{"NoFiles", {}, 45, std::nullopt}),
    ParamName<RangeCase>);

TEST(ShiftFileNameTest, TerminalThenShiftInFourDigits) {
  // Terminal 0012 followed by shift 45 padded to four digits makes 00120045.rep.
  EXPECT_EQ(ShiftFileName("/x", "0012", 45), std::filesystem::path("/x/00120045.rep"));
  EXPECT_EQ(SummaryFileName("/x", "0012"), std::filesystem::path("/x/0012_lmk.rep"));
}

TEST(PlainNameTest, RefusesWhatCouldLeaveTheFolder) {
  EXPECT_TRUE(IsPlainName("0012"));
  for (const char* name : {"", ".", "..", "../1", "a/b", "a\\b", "c:12", "\x01" "12"}) {
    EXPECT_FALSE(IsPlainName(name)) << name;
  }
}

TEST(ParseShiftRangeTest, TheRulesOfARangeText) {
  const auto range = ParseShiftRange("42-45");
  ASSERT_TRUE(range);
  EXPECT_EQ(range->first, 42);
  EXPECT_EQ(range->last, 45);
  EXPECT_TRUE(ParseShiftRange("5-5"));
  // Each side takes up to six digits, leading zeros allowed. The first must be at least 1 and no
  // more than the last, and the last no more than 65535.
  EXPECT_TRUE(ParseShiftRange("000001-065535"));
  for (const char* text : {"0-10", "10-5", "1-", "-5", "1234567-9", "12a-20", "1-65536", "1-2-3", "", "1 -2"}) {
    EXPECT_FALSE(ParseShiftRange(text)) << text;
  }
}

struct ClosingCase {
  std::string name;
  std::string lastLine;
  std::optional<std::string> closing;
};

class ShiftClosingLineTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ShiftClosingLineTest, BuildsTheLine) {
  // The built line takes number 17, type 61 and the next receipt (47 to 48, 99999 to 100000).
  // Shift 45 and terminal 12 fill the code and department places, and the amounts are zero.
  EXPECT_EQ(ShiftClosingLine(GetParam().lastLine, 17, "0045", "0012"), GetParam().closing);
}

// A ten-digit receipt is copied unchanged, while a non-numeric receipt or a line cut short gives
// nullopt.
INSTANTIATE_TEST_SUITE_P(
    Lines, ShiftClosingLineTest,
    ::testing::Values(
        ClosingCase{"NextReceipt", "16;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;16.41;",
                    "17;05.03.2009;14:20:00;61;12;48;3;45;12;0.00;0.000;0.00;"},
        ClosingCase{"LargestReceiptGrowsADigit", "16;05.03.2009;14:20:00;55;12;99999;3;;0;0.00;0.000;1.00;",
                    "17;05.03.2009;14:20:00;61;12;100000;3;45;12;0.00;0.000;0.00;"},
        ClosingCase{"LongFieldsCopiedUnchanged", "16;05.03.2009;14:20:00;55;12;1234567890;3;;0;0.00;0.000;1.00;",
                    "17;05.03.2009;14:20:00;61;12;1234567890;3;45;12;0.00;0.000;0.00;"},
        ClosingCase{"ReceiptNotANumber", "16;05.03.2009;14:20:00;55;12;4x;3;;0;0.00;0.000;1.00;", std::nullopt},
        ClosingCase{"TooFewFields", "16;05.03.2009;14:20:00;55;12;47;3", std::nullopt}),
    ParamName<ClosingCase>);

}  // namespace
}  // namespace lmk::test
