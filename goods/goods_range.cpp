/*
 * Reads a slot range "first-last" of 1 to 6 digits on each side of the first '-', with 1 <= first
 * <= last.
 */
#include "goods_range.h"

#include "digits.h"
#include "goods_image.h"
#include "goods_record.h"

namespace lmk {

std::optional<GoodsRange> ParseGoodsRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view first = text.substr(0, dash);
  const std::string_view last = text.substr(dash + 1);
  if (first.size() > goods_width::kSlot || last.size() > goods_width::kSlot || !IsDigitRun(first) ||
      !IsDigitRun(last)) {
    return std::nullopt;
  }
  const auto a = DigitsValue(first);
  const auto b = DigitsValue(last);
  // A first of 0 or a reversed range such as "5-3" is refused; "-5" was already refused as an
  // empty digit run.
  if (!a || !b || *a < 1 || *b < *a) return std::nullopt;
  return GoodsRange{static_cast<unsigned>(*a), static_cast<unsigned>(*b)};
}

}  // namespace lmk
