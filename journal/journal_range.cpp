/*
 * Parses the typed record range and receipt number, accepting only plain decimal digits of bounded
 * width.
 */
#include "journal_range.h"

#include <algorithm>

#include "digits.h"

namespace lmk {

namespace {

std::optional<int> Digits(std::string_view text, std::size_t maxWidth) {
  if (text.empty() || text.size() > maxWidth) return std::nullopt;
  if (!AllDigits(text)) return std::nullopt;
  int value = 0;
  // At most six digits keep the value below 1000000, well within int.
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<RecordRange> ParseRecordRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto first = Digits(text.substr(0, dash), 6);
  const auto last = Digits(text.substr(dash + 1), 6);
  // E.g. "5-3" fails and "3-3" is one record; an empty side such as "-5" already fails in Digits.
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return RecordRange{*first, *last};
}

std::optional<int> ParseReceiptNumber(std::string_view text) {
  const auto value = Digits(text, 5);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

}  // namespace lmk
