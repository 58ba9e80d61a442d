#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "digits.h"
#include "exact_amounts.h"
#include "report_line.h"

// Fixed fields of journal records kept in storage with spare readable bytes behind them
// (kRecordSlack, at least 16), and short texts with LineText::kSlack spare bytes: read as
// whole words and copied in moves of a fixed size, with no call for each field. Written
// pieces go to a raw position of a LineText whose line stays within its capacity.
namespace lmk::padded {

// `size` bytes (at most LineText::kSlack) of storage with that many readable bytes, at a
// raw position.
inline char* PutPadded(char* out, const char* text, std::size_t size) {
  std::memcpy(out, text, LineText::kSlack);
  return out + size;
}

// "0" with the spare bytes of a padded text behind it.
inline constexpr char kZeroText[LineText::kSlack] = "0";

inline std::string_view WithoutLeadingZeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view(kZeroText, 1) : digits.substr(first);
}

inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;
inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kZeroCharacters = kOnes * '0';

// Eight bytes as one little-endian word; the storage of a padded record has them.
inline std::uint64_t Word(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The low `count` bytes of a word (count 0 to 8).
inline std::uint64_t LowBytes(std::size_t count) {
  return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

// How many of the first `count` characters (1 to 8) are leading zeros; the last one always
// stays. Little-endian only.
inline std::size_t LeadingZeros(const char* digits, std::size_t count) {
  const std::uint64_t others = (Word(digits) ^ kZeroCharacters) & LowBytes(count - 1);
  return static_cast<std::size_t>(std::countr_zero(others | std::uint64_t{0xFF} << (8 * (count - 1)))) / 8;
}

// `count` (1 to 8) characters of a fixed field without leading zeros, "0" for zeros only.
inline std::string_view UnpaddedField(const char* digits, std::size_t count) {
  if constexpr (kLittleEndian) {
    const std::size_t zeros = LeadingZeros(digits, count);  // zeros only leave the last "0"
    return {digits + zeros, count - zeros};
  }
  return WithoutLeadingZeros({digits, count});
}

// `count` (1 to 8) digit characters as a number: moved to the end of a word of '0'
// characters and read as eight.
inline bool FixedDigits(const char* digits, std::size_t count, std::uint64_t& value) {
  if constexpr (kLittleEndian) {
    std::uint64_t word = Word(digits);
    if (count < 8) word = word << (8 * (8 - count)) | kZeroCharacters >> (8 * count);
    return EightDigitsOfWord(word, value);
  }
  return ParseDigits({digits, count}, value);
}

// Every byte of a word is a decimal digit.
inline bool DigitsWord(std::uint64_t word) {
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  return (word & kHighNibbles) == kZeroCharacters && ((word + kOnes * 6) & kHighNibbles) == kZeroCharacters;
}

// Ten digit characters, an amount or a price: the first eight read at once, the last two
// one by one.
inline bool TenDigits(const char* digits, std::uint64_t& value) {
  if constexpr (kLittleEndian) {
    std::uint64_t high = 0;
    const auto tens = static_cast<unsigned char>(digits[8] - '0');
    const auto ones = static_cast<unsigned char>(digits[9] - '0');
    if (!EightDigitsOfWord(Word(digits), high) || tens > 9 || ones > 9) return false;
    value = high * 100 + tens * 10u + ones;
    return true;
  }
  return ParseDigits({digits, 10}, value);
}

inline bool TenDigitCharacters(const char* digits) {
  if constexpr (kLittleEndian) return DigitsWord(Word(digits)) && DigitsWord(Word(digits + 2));
  return AllDigits({digits, 10});
}

inline bool TenZeros(const char* digits) {
  if constexpr (kLittleEndian) return Word(digits) == kZeroCharacters && Word(digits + 2) == kZeroCharacters;
  return std::string_view(digits, 10).find_first_not_of('0') == std::string_view::npos;
}

// The amount text of ten kopeck digits straight from the characters, with the sign and
// the ";": what PriceToText makes of them. Little-endian only.
inline char* PutAmountCharacters(char* out, const char* digits, bool negative) {
  *out = '-';
  out += negative ? 1 : 0;
  const std::size_t zeros = LeadingZeros(digits, 8);
  std::memcpy(out, digits + zeros, 8);
  out += 8 - zeros;
  *out++ = '.';
  std::memcpy(out, digits + 8, 2);
  out[2] = ';';
  return out + 3;
}

// The quantity text of six thousandth digits straight from the characters, likewise.
inline char* PutQuantityCharacters(char* out, const char* digits, bool negative) {
  *out = '-';
  out += negative ? 1 : 0;
  const std::size_t zeros = LeadingZeros(digits, 3);
  std::memcpy(out, digits + zeros, 4);
  out += 3 - zeros;
  *out++ = '.';
  std::memcpy(out, digits + 3, 4);
  out[3] = ';';
  return out + 4;
}

}  // namespace lmk::padded
