#include "value_fields.h"


#include "cp1251.h"
#include "digits.h"
#include "table_groups.h"

namespace lmk {

namespace {

struct TextWidth {
  int group;
  std::size_t width;
  std::size_t widthWithModel6;
};

constexpr TextWidth kTextWidths[] = {
    {kOperatorNames, 21, 18}, {kDepartmentNames, 40, 38}, {kTaxNames, 40, 38},
    {kReceiptTexts, 40, 38},  {kPaymentNames, 40, 40},
};

constexpr int kNarrowTextModel = 6;
constexpr std::size_t kPasswordWidth = 8;
constexpr std::size_t kKeyCodeWidth = 3;
constexpr int kHighestKeyCode = 255;

CheckedField Refused(std::string refusal) { return {{}, std::move(refusal)}; }

}  // namespace

std::string TextField(int group, int registerModel, std::string_view text) {
  if (text.empty()) return " ";
  for (const auto& row : kTextWidths) {
    if (row.group != group) continue;
    return std::string(
        text.substr(0, registerModel == kNarrowTextModel ? row.widthWithModel6 : row.width));
  }
  return std::string(text);
}

CheckedField PasswordField(std::string_view text) {
  if (text.size() > kPasswordWidth) return Refused(cp1251("Длина пароля больше 8 символов"));
  std::string field = DigitField(text, kPasswordWidth);
  if (!DigitsValue(field)) return Refused(cp1251("Недопустимое значение"));
  return {field, {}};
}

CheckedField KeyCodeField(std::string_view text) {
  if (text.size() > kKeyCodeWidth) return Refused(cp1251("Ошибка формата"));
  std::string field = DigitField(text, kKeyCodeWidth);
  const auto code = DigitsValue(field);
  if (!code || *code > kHighestKeyCode) {
    return Refused(cp1251("Недопустимое значение"));
  }
  return {field, {}};
}

}  // namespace lmk
