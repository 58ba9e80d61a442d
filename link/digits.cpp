/*
 * Turns the terminal's digit texts into fixed-width fields, decimal prices and quantities, and
 * ints. Prices and quantities take the same path: strip leading zeros, keeping a single "0", pad
 * to one digit more than the decimals with zeros, then insert the point.
 */
#include "digits.h"

#include <algorithm>
#include <charconv>

namespace lmk {

namespace {

constexpr std::size_t kFillLimit = 50;
constexpr std::size_t kPriceLimit = 21;
constexpr std::size_t kQuantityInputLimit = 20;
constexpr std::size_t kQuantityLimit = 10;

// "%0Ns" as the terminal's texts use it: right-aligned in at least `width`, then blanks
// become zeros.
std::string Padded(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out.append(text);
  ZeroFill(out);
  return out;
}

std::string WithPoint(std::string text, std::size_t decimals) {
  // Padded gives at least decimals + 1 characters, so the point never lands before the start: "5"
  // as a price becomes "005", then "0.05".
  text.insert(text.size() - decimals, 1, '.');
  return text;
}

}  // namespace

void ZeroFill(std::string& text) {
  // The scan stops at an embedded '\0' as well as after 50 characters, so blanks past either stay
  // blanks.
  for (std::size_t i = 0; i < text.size() && i < kFillLimit && text[i] != '\0'; ++i) {
    if (text[i] == ' ') text[i] = '0';
  }
}

int StripLeadingZeros(std::string& text, char keepZero) {
  if (text.size() > kFillLimit) return 1;
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) {
    text.assign(keepZero == '0' ? 1 : 0, '0');
  } else {
    text.erase(0, first);
  }
  return 0;
}

int PriceToText(std::string_view digits, std::string& result) {
  if (digits.size() > kPriceLimit) return 1;
  std::string value(digits);
  StripLeadingZeros(value, '0');
  value = Padded(value, 3);
  if (value.size() > kPriceLimit) return 1;
  result = WithPoint(std::move(value), 2);
  return 0;
}

int QuantityToText(std::string_view digits, std::string& result) {
  // Input past 20 characters is cut off, not refused; only a padded result longer than 10 is
  // refused, so "1234567" gives "1234.567", while 11 digits give "0.000".
  std::string value(digits.substr(0, kQuantityInputLimit));
  StripLeadingZeros(value, '0');
  value = Padded(value, 4);
  if (value.size() > kQuantityLimit) {
    result = "0.000";
    return 1;
  }
  result = WithPoint(std::move(value), 3);
  return 0;
}

std::string DigitField(std::string_view text, std::size_t width) { return Padded(text, width); }

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> DigitsValue(std::string_view text) {
  if (text.empty() || !AllDigits(text)) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports an out-of-range value such as "9999999999" as an error, which gives
  // nullopt.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace lmk
