#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "digits.h"

namespace lmk {

// Kopecks and thousandths as whole numbers: no floating point anywhere in the reports.

// Eight digit characters held in a little-endian word (the first character in its low
// byte) as a number, false when one is not a digit.
inline bool EightDigitsOfWord(std::uint64_t word, std::uint64_t& value) {
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t kZeros = 0x3030303030303030;
  // Every byte 0x30..0x39: its high nibble is 3, and adding 6 keeps it 3.
  if ((word & kHighNibbles) != kZeros || ((word + 0x0606060606060606) & kHighNibbles) != kZeros) return false;
  word -= kZeros;
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FF;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFF;
  value = (word * 10000 + (word >> 32)) & 0xFFFFFFFF;
  return true;
}

// Eight digit characters at `text` as a number, false when one is not a digit. Reads
// exactly those eight bytes, as one little-endian word.
inline bool EightDigits(const char* text, std::uint64_t& value) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return EightDigitsOfWord(word, value);
}

// The value of a text of 1 to 19 decimal digits in one pass; false for anything else.
inline bool ParseDigits(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  std::uint64_t sum = 0;
  const char* next = text.data();
  const char* const end = next + text.size();
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t eight = 0; end - next >= 8; next += 8) {
      if (!EightDigits(next, eight)) return false;
      sum = sum * 100000000 + eight;
    }
  }
  for (; next != end; ++next) {
    const auto digit = static_cast<unsigned char>(*next - '0');
    if (digit > 9) return false;
    sum = sum * 10 + digit;
  }
  value = sum;
  return true;
}

// The value of a text of 1 to 19 decimal digits; nullopt for anything else.
std::optional<std::uint64_t> DigitsNumber(std::string_view text);
std::string NumberDigits(std::uint64_t value);

// Price in kopecks times quantity in thousandths, rounded half up to whole kopecks.
inline std::uint64_t GoodsAmount(std::uint64_t priceKopecks, std::uint64_t quantityThousandths) {
  return (priceKopecks * quantityThousandths + 500) / 1000;
}
// Amount times the rate read as 0.dddd, rounded half up to whole kopecks.
inline std::uint64_t TaxAmount(std::uint64_t amountKopecks, std::uint64_t rate) {
  return (amountKopecks * rate + 5000) / 10000;
}

// Without leading zeros; "0" for a text of zeros.
std::string Unpadded(std::string_view digits);

}  // namespace lmk
