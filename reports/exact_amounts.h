#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lmk {

// Kopecks and thousandths as whole numbers: no floating point anywhere in the reports.

// The value of a text of 1 to 19 decimal digits in one pass; false for anything else.
inline bool ParseDigits(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  std::uint64_t sum = 0;
  for (const char c : text) {
    const auto digit = static_cast<unsigned char>(c - '0');
    if (digit > 9) return false;
    sum = sum * 10 + digit;
  }
  value = sum;
  return true;
}

// The value of a text of 1 to 19 decimal digits; nullopt for anything else.
std::optional<std::uint64_t> DigitsNumber(std::string_view text);
bool AllDigits(std::string_view text);
std::string NumberDigits(std::uint64_t value);

// Price in kopecks times quantity in thousandths, rounded half up to whole kopecks.
std::uint64_t GoodsAmount(std::uint64_t priceKopecks, std::uint64_t quantityThousandths);
// Amount times the rate read as 0.dddd, rounded half up to whole kopecks.
std::uint64_t TaxAmount(std::uint64_t amountKopecks, std::uint64_t rate);

// Without leading zeros; "0" for a text of zeros.
std::string Unpadded(std::string_view digits);

}  // namespace lmk
