/*
 * Tests the record converter by feeding each case's records through ConvertRecord in order,
 * sharing one CarriedState and one ConvertedLines, and comparing the lines written with the
 * expected ones. The shared state is what lets later records in a case see the line counter, the
 * last department and whether the receipt is a return. Separate tests check that ReadReceiptStamp
 * takes date, time and operator from a receipt-end record, and that the line counter goes past
 * 65535.
 */
#include <gtest/gtest.h>

#include "journal_fixtures.h"
#include "record_conversion.h"

namespace lmk::test {
namespace {

// The records of one receipt converted in a row, with the lines in the order written;
// "<unknown>" where ConvertRecord refused a record.
std::vector<std::string> ConvertAll(const std::vector<std::string>& records) {
  // The stamp is fixed, with operator 3 and a ready-made date;time; prefix that follows each line
  // number. Terminal 12 is passed separately to every call.
  const ReceiptStamp stamp{"05.03.2009", "14:20:00", "3", "05.03.2009;14:20:00;"};
  CarriedState state;
  ConvertedLines lines;
  std::vector<std::string> written;
  for (const auto& record : records) {
    // The result says which buffers in lines hold fresh text. Their views are copied into strings
    // before the next call reuses the same buffers.
    switch (ConvertRecord(record, stamp, "12", state, lines)) {
      case kMainLine: written.emplace_back(lines.main.view()); break;
      case kMainAndSecondLine: written.insert(written.end(), {std::string(lines.main.view()), std::string(lines.second.view())}); break;
      case kReceiptEndLines:
        // Tax lines are written only when filled, and go ahead of the main and second lines even
        // though they are numbered after them.
        if (!lines.tax1.empty()) written.emplace_back(lines.tax1.view());
        if (!lines.tax2.empty()) written.emplace_back(lines.tax2.view());
        written.insert(written.end(), {std::string(lines.main.view()), std::string(lines.second.view())});
        break;
      // Any other result, a refusal included, records a marker, so the expected list shows exactly
      // which record was refused.
      default: written.push_back("<unknown>");
    }
  }
  return written;
}

// A sale in department 03 of receipt 00047; cases vary only its price and quantity.
std::string Sale(std::string_view price, std::string_view quantity) {
  return GoodsRecord("000001", 'S', "00047", price, quantity, "03");
}

// The total goes into both the amount and group one so the record is consistent. Rate 1800 shows
// as 18.000 in the tax lines.
ReceiptEnd EndWith(std::string amount, std::string rate) {
  ReceiptEnd end;
  end.amount = amount;
  end.groups[0] = amount;
  end.rate = rate;
  return end;
}

struct RecordCase {
  std::string name;
  std::vector<std::string> records;
  std::vector<std::string> lines;
};

class ConvertRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ConvertRecordTest, WritesTheReportLines) {
  EXPECT_EQ(ConvertAll(GetParam().records), GetParam().lines);
}

// Only a case's first line starts with number 1. Later expected lines carry 2, 3 and so on,
// written out in full.
const std::string kHead = "1;05.03.2009;14:20:00;";

// Worked rounding: 0.05 × 0.100 = 0.005 gives 0.01, and 0.01 × 999.500 = 9.995 gives 10.00, both
// half up. The largest case needs 9999999999 × 999999 ≈ 1.0e16, which fits in 64 bits, so
// 99999899990.0001 prints as 99999899990.00. A storno's sign flips between a sale and a return.
// Adjustments that come before any goods leave the department empty.
INSTANTIATE_TEST_SUITE_P(
    Records, ConvertRecordTest,
    ::testing::Values(
        RecordCase{"SaleRoundsHalfUp", {Sale("0000001234", "001500")}, {kHead + "1;12;47;3;;3;12.34;1.500;18.51;"}},
        RecordCase{"HalfKopeckRoundsUp", {Sale("0000000005", "000100")}, {kHead + "1;12;47;3;;3;0.05;0.100;0.01;"}},
        RecordCase{"OneKopeckTimes999AndAHalf", {Sale("0000000001", "999500")}, {kHead + "1;12;47;3;;3;0.01;999.500;10.00;"}},
        RecordCase{"WholeUnit", {Sale("0000009999", "001000")}, {kHead + "1;12;47;3;;3;99.99;1.000;99.99;"}},
        RecordCase{"LargestPriceAndQuantityStayExact", {Sale("9999999999", "999999")},
             {kHead + "1;12;47;3;;3;99999999.99;999.999;99999899990.00;"}},
        RecordCase{"NonDigitPriceLeavesAmountEmpty", {Sale("00000012a4", "001000")}, {kHead + "1;12;47;3;;3;12.a4;1.000;;"}},
        RecordCase{"GoodsCodeWithoutZeros",
             {GoodsRecord("000001", 'K', "00047", "0000000250", "002000", "05", "00012345")},
             {kHead + "11;12;47;3;12345;5;2.50;2.000;5.00;"}},
        RecordCase{"StornoAfterReturnHasNoMinus",
             {GoodsRecord("000001", 'R', "00047", "0000000100", "001000", "01"),
              GoodsRecord("000002", 'C', "00047", "0000000100", "001000", "01")},
             {kHead + "3;12;47;3;;1;1.00;-1.000;-1.00;", "2;05.03.2009;14:20:00;2;12;47;3;;1;1.00;1.000;1.00;"}},
        RecordCase{"StornoAfterSaleHasMinus",
             {Sale("0000000100", "001000"), GoodsRecord("000002", 'C', "00047", "0000000100", "001000", "03")},
             {kHead + "1;12;47;3;;3;1.00;1.000;1.00;", "2;05.03.2009;14:20:00;2;12;47;3;;3;1.00;-1.000;-1.00;"}},
        RecordCase{"CodedStornoInSale",
             {GoodsRecord("000001", 'T', "00047", "0000000100", "002000", "04", "00000009")},
             {kHead + "12;12;47;3;9;4;1.00;-2.000;-2.00;"}},
        RecordCase{"CodedReturn",
             {GoodsRecord("000001", 'V', "00047", "0000000100", "002000", "04", "00000009")},
             {kHead + "13;12;47;3;9;4;1.00;-2.000;-2.00;"}},
        RecordCase{"DiscountTakesLastDepartment",
             {Sale("0000000100", "001000"), AdjustmentRecord("000002", 'D', "00047", "0000001234")},
             {kHead + "1;12;47;3;;3;1.00;1.000;1.00;", "2;05.03.2009;14:20:00;15;12;47;3;;3;0.00;12.340;12.34;",
              "3;05.03.2009;14:20:00;70;12;47;3;;0;0.00;12.340;12.34;"}},
        RecordCase{"AdjustmentsBeforeAnyGoodsHaveNoDepartment",
             {AdjustmentRecord("000001", 'M', "00047", "0000000020"), AdjustmentRecord("000002", 'X', "00047", "0000000030")},
             {kHead + "10;12;47;3;;;0.00;0.200;-0.20;", "2;05.03.2009;14:20:00;70;12;47;3;;0;0.00;0.200;-0.20;",
              "3;05.03.2009;14:20:00;15;12;47;3;;;0.00;0.300;-0.30;", "4;05.03.2009;14:20:00;70;12;47;3;;0;0.00;0.300;-0.30;"}},
        RecordCase{"AdjustmentsInReturn",
             {GoodsRecord("000001", 'R', "00047", "0000000100", "001000", "01"),
              AdjustmentRecord("000002", 'N', "00047", "0000000050"), AdjustmentRecord("000003", 'M', "00047", "0000000050")},
             {kHead + "3;12;47;3;;1;1.00;-1.000;-1.00;", "2;05.03.2009;14:20:00;16;12;47;3;;1;0.00;0.500;-0.50;",
              "3;05.03.2009;14:20:00;70;12;47;3;;0;0.00;0.500;-0.50;", "4;05.03.2009;14:20:00;10;12;47;3;;1;0.00;0.500;0.50;",
              "5;05.03.2009;14:20:00;70;12;47;3;;0;0.00;0.500;0.50;"}},
        RecordCase{"ReceiptEndWithoutRate", {ReceiptEndRecord(EndWith("0000010000", "0000"))},
             {kHead + "40;12;47;3;;0;0.00;1.000;100.00;", "2;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;100.00;"}},
        RecordCase{"ReceiptEndTaxLinesNumberedAfterMain", {ReceiptEndRecord(EndWith("0000010000", "1800"))},
             {"3;05.03.2009;14:20:00;37;12;47;3;;0;0.00;18.000;18.00;", "4;05.03.2009;14:20:00;71;12;47;3;;0;0.00;18.000;18.00;",
              kHead + "40;12;47;3;;0;0.00;1.000;100.00;", "2;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;82.00;"}},
        RecordCase{"ReceiptEndInReturnSignsZeroGroupOne",
             {GoodsRecord("000001", 'R', "00047", "0000000100", "001000", "01"),
              ReceiptEndRecord([] {
                // This return puts its amount in group three. The 40 line then shows quantity
                // 3.000 and a signed zero for group one.
                ReceiptEnd end = EndWith("0000000100", "0000");
                end.groups[0] = "0000000000";
                end.groups[2] = "0000000100";
                return end;
              }())},
             {kHead + "3;12;47;3;;1;1.00;-1.000;-1.00;", "2;05.03.2009;14:20:00;40;12;47;3;;0;0.00;3.000;-0.00;",
              "3;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;-1.00;"}},
        RecordCase{"ReceiptEndWithoutGroupAmounts",
             {ReceiptEndRecord([] {
               // There are no group amounts, but the further amount 1.23 still appears as the 40
               // line's price.
               ReceiptEnd end = EndWith("0000000000", "0000");
               end.further = "0000000123";
               return end;
             }())},
             {kHead + "40;12;47;3;;0;1.23;0.000;0.00;", "2;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;0.00;"}},
        RecordCase{"ClosingRecord", {"000001A00047"}, {kHead + "56;12;47;3;;0;0.00;0.000;0.00;"}},
        RecordCase{"UnknownType", {GoodsRecord("000001", 'B', "00047", "0000000100", "001000", "01")}, {"<unknown>"}},
        RecordCase{"GoodsLineTooShort", {Sale("0000000100", "001000").substr(0, 29)}, {"<unknown>"}},
        RecordCase{"CodedLineTooShort",
             {GoodsRecord("000001", 'K', "00047", "0000000100", "001000", "01", "0000001").substr(0, 37)}, {"<unknown>"}},
        RecordCase{"AdjustmentTooShort", {AdjustmentRecord("000001", 'D', "00047", "000000010")}, {"<unknown>"}},
        RecordCase{"NoTypeAtAll", {"00000"}, {"<unknown>"}},
        RecordCase{"ReceiptEndAmountNotDigits", {ReceiptEndRecord(EndWith("00000 0100", "0000"))}, {"<unknown>"}},
        RecordCase{"ReceiptEndRateNotDigits", {ReceiptEndRecord(EndWith("0000000100", "18 0"))}, {"<unknown>"}}),
    ParamName<RecordCase>);

// Date 311299 becomes 31.12.2099, and 0905 gains seconds. Operator 00 keeps a single 0, and a
// record one short of 92 characters is refused.
TEST(ReceiptStampTest, TakesDateTimeAndOperatorFromTheReceiptEnd) {
  ReceiptEnd end;
  end.time = "0905";
  end.date = "311299";
  end.operatorNumber = "00";
  ReceiptStamp stamp;
  ASSERT_TRUE(ReadReceiptStamp(ReceiptEndRecord(end), stamp));
  EXPECT_EQ(stamp.date, "31.12.2099");
  EXPECT_EQ(stamp.time, "09:05:00");
  EXPECT_EQ(stamp.operatorNumber, "0");
  EXPECT_FALSE(ReadReceiptStamp(ReceiptEndRecord(end).substr(0, 91), stamp));
}

TEST(LineCounterTest, DoesNotWrapAt16Bits) {
  CarriedState state;
  state.lineNumber = 65535;
  ConvertedLines lines;
  // With the counter at 65535, the next line is numbered 65536, so the counter is wider than 16
  // bits. The stamp strings are minimal because only the number is checked.
  ASSERT_EQ(ConvertRecord("000001A00047", {"d", "t", "1", "d;t;"}, "12", state, lines), kMainLine);
  EXPECT_EQ(lines.main.view().substr(0, 6), "65536;");
}

}  // namespace
}  // namespace lmk::test
