#include <optional>
#include <string>

#include "cp1251.h"
#include "texts.h"
#include "value_fields.h"

namespace lmk {

namespace {

constexpr std::size_t kRateDigits = 4;
constexpr std::size_t kDecimals = 2;

// By the position of the point among the first four characters: the zeros that go before
// the digits in front of it, or a refusal.
struct PointRule {
  std::string_view leadingZeros;
  bool badFormat;
};
constexpr PointRule kPointRules[] = {{"00", false}, {"0", false}, {"", false}, {"", true}};

// By the length of the rate once the point is gone: what completes it to 4 digits.
struct Completion {
  std::string_view before;
  std::string_view after;
  bool refused;
};
constexpr Completion kCompletions[] = {
    {"0000", "", false}, {"0", "00", false}, {"", "00", false}, {"", "", true}, {"", "", false},
};

std::optional<std::size_t> PointPosition(std::string& text) {
  for (std::size_t i = 0; i < text.size() && i < kRateDigits; ++i) {
    if (text[i] == ',') text[i] = '.';
    if (text[i] == '.') return i;
  }
  return std::nullopt;
}

// The rate's characters without the point; nullopt when the text's form is wrong.
std::optional<std::string> RateCharacters(std::string text) {
  const auto point = PointPosition(text);
  if (!point) {
    if (text.size() > kRateDigits) return std::nullopt;
    return text;
  }
  const PointRule& rule = kPointRules[*point];
  if (rule.badFormat) return std::nullopt;
  return std::string(rule.leadingZeros) + text.substr(0, *point) +
         text.substr(*point + 1, kDecimals);
}

}  // namespace

CheckedField TaxRateField(std::string_view text) {
  const auto rate = RateCharacters(std::string(text));
  if (!rate) return {{}, cp1251("Неверный формат")};
  const Completion& completion = kCompletions[rate->size()];
  const std::string field = std::string(completion.before) + *rate + std::string(completion.after);
  const bool digits = field.find_first_not_of("0123456789") == std::string::npos;
  if (completion.refused || !digits) return {{}, texts::kBadValue};
  return {field, {}};
}

}  // namespace lmk
