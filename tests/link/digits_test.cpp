/*
 * Checks the digit-string helpers: turning blanks into zeros, stripping leading zeros, writing a
 * count of hundredths as a price and a count of thousandths as a quantity, and padding to a fixed
 * width. Strip, price and quantity return 0 when done and 1 when the input is too long.
 */
#include "digits.h"

#include <gtest/gtest.h>

namespace lmk {
namespace {

TEST(Digits, ZeroFillTurnsBlanksAmongTheFirstFifty) {
  std::string text = " 12 4";
  ZeroFill(text);
  EXPECT_EQ(text, "01204");
  // Only the first fifty characters are filled, so sixty blanks become fifty zeros followed by ten
  // blanks.
  std::string blanks(60, ' ');
  ZeroFill(blanks);
  EXPECT_EQ(blanks, std::string(50, '0') + std::string(10, ' '));
}

struct StripCase {
  std::string in;
  char keepZero;
  int result;
  std::string out;
};

TEST(Digits, StripLeadingZeros) {
  // keepZero '0' leaves one zero when nothing else would stay, even for empty input. Stripping
  // stops at any non-zero character, so " 05" stays as it is.
  const StripCase cases[] = {
      {"000", '0', 0, "0"},
      {"000", '1', 0, ""},
      {"", '0', 0, "0"},
      {"007", '0', 0, "7"},
      {"0.50", '0', 0, ".50"},
      {" 05", '0', 0, " 05"},
      {std::string(51, '0'), '0', 1, std::string(51, '0')},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(StripLeadingZeros(text, c.keepZero), c.result) << c.in;
    EXPECT_EQ(text, c.out) << c.in;
  }
}

struct ShowCase {
  std::string in;
  int result;
  std::string out;
};

TEST(Digits, PriceToText) {
  // Twenty-one digits still fit, but twenty-two return 1 and leave out as it was.
  const ShowCase cases[] = {
      {"00012345", 0, "123.45"},
      {"5", 0, "0.05"},
      {"", 0, "0.00"},
      {"0000", 0, "0.00"},
      {"100", 0, "1.00"},
      {std::string(21, '9'), 0, std::string(19, '9') + ".99"},
      {std::string(22, '1'), 1, "untouched"},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(PriceToText(c.in, out), c.result) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(Digits, QuantityToText) {
  // Eleven digits return 1, yet out is still set to "0.000".
  const ShowCase cases[] = {
      {"1500", 0, "1.500"},
      {"000005", 0, "0.005"},
      {"", 0, "0.000"},
      {std::string(10, '9'), 0, "9999999.999"},
      {"12345678901", 1, "0.000"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(QuantityToText(c.in, out), c.result) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(Digits, DigitFieldPadsButNeverCuts) {
  EXPECT_EQ(DigitField("1234", 8), "00001234");
  EXPECT_EQ(DigitField("", 8), "00000000");
  EXPECT_EQ(DigitField("12 4", 6), "001204");
  EXPECT_EQ(DigitField("123456789", 8), "123456789");
}

}  // namespace
}  // namespace lmk
