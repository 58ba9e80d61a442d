#include <gtest/gtest.h>

#include "digits.h"
#include "report_line.h"

namespace lmk::test {
namespace {

// The line builder's short way for digit texts must give exactly what the digit helpers give.
TEST(ReportLineTest, NumberFormsMatchTheDigitHelpers) {
  for (const std::string text :
       {"", "0", "5", "05", "12", "100", "0000001234", "0000000000", "9999999999", "00000000000000000000001",
        "12a4", " 1 2", "0.50", "-5", "1234567890123456789012", "99999999999", "0000000000999", "00012340"}) {
    LineText amount;
    ReportLine(amount).Amount(text, true);
    std::string price;
    PriceToText(text, price);
    EXPECT_EQ(amount.view(), "-" + price + ";") << '"' << text << '"';

    LineText quantity;
    ReportLine(quantity).Quantity(text);
    std::string units;
    QuantityToText(text, units);
    EXPECT_EQ(quantity.view(), units + ";") << '"' << text << '"';
  }
}

TEST(ReportLineTest, NumbersAndPlainFields) {
  LineText line;
  ReportLine(line).Number(18446744073709551615u).Unpadded("000").Unpadded("0070").Field("").Amount(std::uint64_t{5});
  EXPECT_EQ(line.view(), "18446744073709551615;0;70;;0.05;");
}

TEST(ReportLineTest, NeverWritesPastItsEnd) {
  LineText line;
  const std::string longText(300, 'x');
  ReportLine(line).Field(longText).Number(1).Amount(longText);
  EXPECT_EQ(line.view(), std::string(LineText::kCapacity, 'x'));
}

}  // namespace
}  // namespace lmk::test
