/*
 * Tests the goods file parsers and checks. ParseSprLine turns a semicolon-separated .spr line into
 * a 78-character record image or a result code saying why it could not. ParseTaxLine fills a
 * TaxGroupTable from lines starting with '*', and the group field of a later .spr line looks that
 * table up. CheckTovRecord validates a record image followed by its two-byte line end.
 * CheckResultName classifies output file names, and ParseGoodsRange accepts a first-last range.
 */
#include <gtest/gtest.h>

#include "goods_terminal.h"
#include "goods_range.h"
#include "goods_unloader.h"
#include "spr_line.h"
#include "tov_record.h"

namespace lmk::test {
namespace {

// A ".spr" record line: code;barcode;name;x;price;x;x;x;department;x;taxgroup;x;x;x;x;x;x;x
std::string SprLine(const std::string& code, const std::string& barcode, const std::string& price,
                    const std::string& department = "3", const std::string& group = "0",
                    int separators = 17) {
  // These are eleven fields joined by ten ';'. The loop adds separators from the eleventh on, up
  // to the count asked for, so the line ends with exactly that many.
  std::string line = code + ";" + barcode + ";Tea;x;" + price + ";x;x;x;" + department + ";x;" + group;
  for (int i = 10; i < separators; ++i) line += ";";
  // With 16 separators a digit is added to the last field. The cases show 16 is accepted only with
  // that digit, 17 always, and 15 or 18 never.
  if (separators == 16) line += "5";
  return line;
}

struct SprCase {
  const char* name;
  std::string line;
  int result;
  std::string price;  // for kSprRecord
};

class SprLineTest : public ::testing::TestWithParam<SprCase> {};

TEST_P(SprLineTest, ParsesOrSaysWhy) {
  TaxGroupTable taxes;
  std::string image;
  EXPECT_EQ(ParseSprLine(GetParam().line, taxes, image), GetParam().result);
  if (GetParam().result == kSprRecord) {
    // Image layout: mark "7", a 13-digit barcode and an 8-digit code fill the first 22 characters.
    // The name follows, the ten-digit price starts at 62, the two-digit department at 72 and the
    // four tax digits at 74.
    ASSERT_EQ(image.size(), 78u);
    EXPECT_EQ(image.substr(0, 22), "7000000000004600000012");
    EXPECT_EQ(image.substr(62, 10), GetParam().price);
    EXPECT_EQ(image.substr(72), "030000");
  }
}

// .spr prices accept only '.', drop digits past the second kopeck digit, and refuse nine whole
// digits even with a point, unlike the editor. A blank inside a field is refused. A leading blank
// before the code makes the line not a record, while one before the barcode is accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, SprLineTest,
    ::testing::Values(
        SprCase{"WholePrice", SprLine("12", "46", "7"), kSprRecord, "0000000700"},
        SprCase{"OneDecimal", SprLine("12", "46", "12.5"), kSprRecord, "0000001250"},
        SprCase{"OnlyDecimals", SprLine("12", "46", ".5"), kSprRecord, "0000000050"},
        SprCase{"ExtraDecimalsDropped", SprLine("12", "46", "1.239"), kSprRecord, "0000000123"},
        SprCase{"CommaIsNoPoint", SprLine("12", "46", "12,50"), kSprBadContent, ""},
        SprCase{"NineWholeDigits", SprLine("12", "46", "123456789"), kSprTooLong, ""},
        SprCase{"NineWholeDigitsWithPoint", SprLine("12", "46", "123456789.5"), kSprTooLong, ""},
        SprCase{"BlankAfterDigit", SprLine("12", "46", "1 2"), kSprBadContent, ""},
        SprCase{"BlankInCode", SprLine("1 2", "46", "7"), kSprBadContent, ""},
        SprCase{"LeadingBlankBarcode", SprLine("12", " 46", "7"), kSprRecord, "0000000700"},
        SprCase{"LeadingBlankIsNoRecord", SprLine(" 12", "46", "7"), kSprNotRecord, ""},
        SprCase{"LongCode", SprLine("123456789", "46", "7"), kSprTooLong, ""},
        SprCase{"LongBarcode", SprLine("12", "12345678901234", "7"), kSprTooLong, ""},
        SprCase{"Department17", SprLine("12", "46", "7", "17"), kSprBadContent, ""},
        SprCase{"LongDepartment", SprLine("12", "46", "7", "003"), kSprTooLong, ""},
        SprCase{"SixteenSeparatorsAndDigit", SprLine("12", "46", "7", "3", "0", 16), kSprRecord,
                "0000000700"},
        SprCase{"SixteenSeparatorsNoDigit", SprLine("12", "46", "7", "3", "0", 15) + ";x",
                kSprFieldCount, ""},
        SprCase{"FifteenSeparators", SprLine("12", "46", "7", "3", "0", 15), kSprFieldCount, ""},
        SprCase{"EighteenSeparators", SprLine("12", "46", "7", "3", "0", 18), kSprFieldCount, ""},
        SprCase{"ClearMarker", "$$$CLR", kSprClearMarker, ""},
        SprCase{"TextLine", "Price list", kSprNotRecord, ""},
        SprCase{"EmptyLine", "", kSprNotRecord, ""}),
    CaseName<SprCase>);

// Each "*group;x;slot;value" line sets the tax digit at that slot of the group's four, and later
// lines overwrite earlier ones. Here "*3;x;1;2" gives "2000", "*3;y;4;1" gives "2001", and the
// malformed lines change nothing.
TEST(SprTaxTest, TaxLinesFillTheirGroupInFileOrder) {
  TaxGroupTable taxes;
  ParseTaxLine("*3;x;1;2", taxes);
  ParseTaxLine("*3;y;4;1", taxes);
  ParseTaxLine("*3;y;4", taxes);       // no V: no effect
  ParseTaxLine("*3;y;5;1", taxes);     // slot outside 1..4
  ParseTaxLine("*3;no second", taxes);
  // The group number's nine digits put the first ';' past position 8, so the line is ignored.
  ParseTaxLine("*123456789;x;2;2", taxes);  // first ';' beyond position 8
  ParseTaxLine("*12;" + std::string(100, 'x') + ";2;2", taxes);  // second ';' beyond 100
  EXPECT_EQ(taxes.TaxesOf(3), "2001");
  EXPECT_EQ(taxes.TaxesOf(12), "0000");
  std::string image;
  // A .spr line with tax group 3 copies that group's four digits into the image from position 74.
  ASSERT_EQ(ParseSprLine(SprLine("12", "46", "7", "3", "3"), taxes, image), kSprRecord);
  EXPECT_EQ(image.substr(74), "2001");
  // A later line for slot 1 overwrites its 2 with 4, giving "4001".
  ParseTaxLine("*3;z;1;4", taxes);
  EXPECT_EQ(taxes.TaxesOf(3), "4001");
}

// Groups up to 150 are all kept; every line sets slot 1 to 3.
TEST(SprTaxTest, TableHasNoHundredEntryCap) {
  TaxGroupTable taxes;
  for (int group = 1; group <= 150; ++group) ParseTaxLine("*" + std::to_string(group) + ";x;1;3", taxes);
  EXPECT_EQ(taxes.TaxesOf(150), "3000");
}

struct TovCase {
  const char* name;
  std::string record;
  TovCheck check;
};

class TovRecordTest : public ::testing::TestWithParam<TovCase> {};

TEST_P(TovRecordTest, ChecksLineEndAndFields) {
  EXPECT_EQ(CheckTovRecord(GetParam().record), GetParam().check);
}

// Starts from a good record for code 12 and overwrites bytes from the given offset, so each case
// breaks one field.
std::string Changed(std::size_t at, const std::string& bytes) {
  std::string record = TovRecord(Image("12"));
  return record.replace(at, bytes.size(), bytes);
}

// Offsets follow the image layout: 0 is the mark, 5 falls in the barcode, 20 in the code, 22
// starts the name, 70 falls in the price, 72 is the department, 77 the last tax digit and 78 the
// line end. The name is not checked, and a mark of 0 still counts as a digit.
INSTANTIATE_TEST_SUITE_P(
    Records, TovRecordTest,
    ::testing::Values(TovCase{"Good", TovRecord(Image("12")), TovCheck::kGood},
                      TovCase{"DeletedMarkIsADigit", Changed(0, "0"), TovCheck::kGood},
                      TovCase{"NameIsNotChecked", Changed(22, "\x01\x02"), TovCheck::kGood},
                      TovCase{"LfOnly", Changed(78, "\n\n"), TovCheck::kNoLineEnd},
                      TovCase{"MarkLetter", Changed(0, "A"), TovCheck::kBadData},
                      TovCase{"BarcodeBlank", Changed(5, " "), TovCheck::kBadData},
                      TovCase{"CodeLetter", Changed(20, "x"), TovCheck::kBadData},
                      TovCase{"PriceLetter", Changed(70, "x"), TovCheck::kBadData},
                      TovCase{"Department17", Changed(72, "17"), TovCheck::kBadData},
                      TovCase{"Tax5", Changed(77, "5"), TovCheck::kBadData}),
    CaseName<TovCase>);

struct NameCase {
  const char* name;
  std::string fullName;
  int result;
};

class ResultNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResultNameTest, FollowsTheNameRules) {
  EXPECT_EQ(CheckResultName(GetParam().fullName), GetParam().result);
}

// A base name of 28 characters before the extension is accepted and 29 is not. A bare name needs
// at least four characters. A name directly in the root, a folder containing a dot, an empty name
// and an over-long path are refused. The Cyrillic case is 26 'a's plus four escaped bytes: 30
// bytes, yet accepted, so the limit does not count bytes.
INSTANTIATE_TEST_SUITE_P(
    Names, ResultNameTest,
    ::testing::Values(NameCase{"WithTov", "/home/lmk/bd_tovar/goods.tov", kNameWithExtension},
                      NameCase{"WithTxt", "/home/lmk/goods.txt", kNameWithExtension},
                      NameCase{"EmptyExtension", "/home/lmk/goods.", kNameWithExtension},
                      NameCase{"Bare", "/home/lmk/base", kNameWithoutExtension},
                      NameCase{"BareTooShort", "/home/lmk/abc", kNameInvalid},
                      NameCase{"Base28", "/h/" + std::string(28, 'a') + ".tov", kNameWithExtension},
                      NameCase{"Base29", "/h/" + std::string(29, 'a') + ".tov", kNameInvalid},
                      NameCase{"BareBase29", "/h/" + std::string(29, 'a'), kNameInvalid},
                      NameCase{"CyrillicCountsAsCharacters",
                               "/h/" + std::string(28 * 2 / 2, 'a').substr(0, 26) + "\xd0\xb6\xd0\xb6.tov",
                               kNameWithExtension},
                      NameCase{"DirectlyInRoot", "/goods.tov", kNameInvalid},
                      NameCase{"DotInAFolder", "/home/a.b/cd", kNameInvalid},
                      NameCase{"Empty", "", kNameInvalid},
                      NameCase{"TooLong", "/" + std::string(260, 'a') + "/x.tov", kNameInvalid}),
    CaseName<NameCase>);

struct RangeCase {
  const char* name;
  std::string text;
  bool accepted;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// Only "first-last" with both parts made of digits is accepted. The first part must be at least 1
// and not above the last. Seven digits, blanks, trailing text and a missing last part are refused.
TEST_P(RangeTest, AcceptsOnlyDigitsDashDigits) {
  EXPECT_EQ(ParseGoodsRange(GetParam().text).has_value(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeTest,
    ::testing::Values(RangeCase{"Full", "1-60000", true}, RangeCase{"One", "7-7", true},
                      RangeCase{"Backwards", "5-3", false}, RangeCase{"FromZero", "0-5", false},
                      RangeCase{"SevenDigits", "1234567-9", false},
                      RangeCase{"Blank", "1 -5", false}, RangeCase{"NoDash", "15", false},
                      RangeCase{"Tail", "1-5x", false}, RangeCase{"Empty", "", false},
                      RangeCase{"NoLast", "1-", false}),
    CaseName<RangeCase>);

}  // namespace
}  // namespace lmk::test
