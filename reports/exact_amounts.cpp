/*
 * Converts between decimal digit text and whole numbers by way of the parsing and zero stripping
 * in the digit headers.
 */
#include "exact_amounts.h"

#include <algorithm>
#include <charconv>

#include "digits.h"

namespace lmk {

std::optional<std::uint64_t> DigitsNumber(std::string_view text) {
  std::uint64_t value = 0;
  if (!ParseDigits(text, value)) return std::nullopt;
  return value;
}

std::string NumberDigits(std::uint64_t value) {
  char digits[24];
  // 24 characters hold the 20 digits of the largest uint64_t, so to_chars always has room.
  const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
  return std::string(digits, result.ptr);
}

std::string Unpadded(std::string_view digits) {
  std::string text(digits);
  StripLeadingZeros(text, '0');
  return text;
}

}  // namespace lmk
