/*
 * Parses and formats the fixed-width pieces of table requests and answers.
 */
#include "entry_request.h"

#include <algorithm>

namespace lmk::sim {

std::optional<int> TwoDigitNumber(std::string_view data, std::size_t at) {
  if (data.size() < at + 2) return std::nullopt;
  const std::string_view digits = data.substr(at, 2);
  if (!AllDigits(digits)) return std::nullopt;
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

std::optional<int> EntryNumber(std::string_view data) {
  // "012..." gives entry 12; data that does not start with '0' gives none.
  if (data.empty() || data[0] != '0') return std::nullopt;
  return TwoDigitNumber(data, 1);
}

std::string TwoDigits(int value) {
  // Only the last two decimal digits are kept: 123 gives "23" and 7 gives "07".
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

bool AllWithin(std::string_view text, char low, char high) {
  return std::all_of(text.begin(), text.end(), [&](char c) { return c >= low && c <= high; });
}

Reply EntryAnswer(int entryNumber, std::string_view value) {
  // Entry 5 with value "X" answers "005X".
  return Reply::StatusThenAnswer(kAck, "0" + TwoDigits(entryNumber) + std::string(value));
}

}  // namespace lmk::sim
