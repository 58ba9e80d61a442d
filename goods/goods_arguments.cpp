/*
 * Checks a typed code or slot number before it is used, and returns either its first refusal
 * message or an empty view.
 */
#include "goods_arguments.h"

#include "digits.h"
#include "goods_messages.h"
#include "goods_record.h"

namespace lmk {

namespace {

// Length is checked before emptiness and digits, so "123456789" as a code gets the too-long
// message even though it is all digits.
std::string_view Refusal(std::string_view text, std::size_t width, std::string_view tooLong,
                         std::string_view missing) {
  if (text.size() > width) return tooLong;
  if (text.empty()) return missing;
  if (!AllDigits(text)) return goods_text::kNotDigits;
  return {};
}

}  // namespace

std::string_view CodeTextRefusal(std::string_view text) {
  return Refusal(text, goods_width::kCode, goods_text::kCodeTooLong, goods_text::kNoCode);
}

std::string_view NumberTextRefusal(std::string_view text) {
  return Refusal(text, goods_width::kSlot, goods_text::kNumberTooLong, goods_text::kNoNumber);
}

}  // namespace lmk
