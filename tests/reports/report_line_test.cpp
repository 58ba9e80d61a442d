/*
 * Checks ReportLine's field writers against the PriceToText and QuantityToText helpers over
 * ordinary, malformed and oversized digit texts. It also checks that 64-bit values format like
 * their decimal texts, and covers CounterText, plain fields and the fixed LineText capacity. Every
 * field written ends with a semicolon.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "digits.h"
#include "report_line.h"

namespace lmk::test {
namespace {

// The line builder's short way for digit texts must give exactly what the digit helpers give.
TEST(ReportLineTest, NumberFormsMatchTheDigitHelpers) {
  for (const std::string text :
       {"", "0", "5", "05", "12", "100", "0000001234", "0000000000", "9999999999", "00000000000000000000001",
        "12a4", " 1 2", "0.50", "-5", "1234567890123456789012", "99999999999", "0000000000999", "00012340",
        "9999999999999999999", "10000000000000000000", "00000000009999999999", "0000000010000000000", "1", "99",
        "100", "1000", "10000000000", "909090"}) {
    LineText amount;
    // The true flag puts a minus before the amount, hence the comparison with a minus, the
    // helper's text and a semicolon.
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

// Numbers held as values take the same forms as their digit texts.
TEST(ReportLineTest, ValuesMatchTheirDigitTexts) {
  for (const std::uint64_t value : {0ull, 1ull, 9ull, 10ull, 99ull, 100ull, 101ull, 999ull, 1000ull, 123456ull,
                                    9999999999ull, 10000000000ull, 18446744073709551615ull}) {
    const std::string digits = std::to_string(value);
    LineText fromValue;
    LineText fromText;
    ReportLine(fromValue).Amount(value, true).Quantity(value, true);
    ReportLine(fromText).Amount(digits, true).Quantity(digits, true);
    EXPECT_EQ(fromValue.view(), fromText.view()) << value;
  }
}

// A counter's text stepped in place across carries, jumps and going back.
TEST(ReportLineTest, CounterTextFollowsItsValue) {
  CounterText counter;
  for (const std::uint64_t value : {1ull, 2ull, 9ull, 10ull, 11ull, 99ull, 100ull, 101ull, 5ull, 6ull, 999999ull,
                                    1000000ull, 0ull, 1ull, 18446744073709551614ull, 18446744073709551615ull, 0ull}) {
    // One counter is reused across rising, falling and wrapping values, so its in-place text must
    // follow any jump, not just steps of one.
    EXPECT_EQ(counter.Of(value), std::to_string(value));
  }
  CounterText stepped;
  for (std::uint64_t value = 1; value <= 12345; ++value) {
    if (stepped.Of(value) != std::to_string(value)) {
      ADD_FAILURE() << value;
      break;
    }
  }
}

TEST(ReportLineTest, NumbersAndPlainFields) {
  LineText line;
  // Unpadded drops leading zeros but keeps one digit (000 gives 0, 0070 gives 70). The value 5 is
  // read as kopecks, giving 0.05.
  ReportLine(line).Number(18446744073709551615u).Unpadded("000").Unpadded("0070").Field("").Amount(std::uint64_t{5});
  EXPECT_EQ(line.view(), "18446744073709551615;0;70;;0.05;");
}

TEST(ReportLineTest, NeverWritesPastItsEnd) {
  LineText line;
  const std::string longText(300, 'x');
  ReportLine(line).Field(longText).Number(1).Amount(longText);
  // The 300-character field fills the line to kCapacity, and the later Number and Amount add
  // nothing.
  EXPECT_EQ(line.view(), std::string(LineText::kCapacity, 'x'));
}

}  // namespace
}  // namespace lmk::test
