/*
 * Turns typed text into the value field of a write request. TextField trims text to the width that
 * the group's row gives, using the narrower width when the register model's row sets narrowTexts.
 * PasswordField and KeyCodeField bring the digits to a fixed width through DigitField and check
 * them with DigitsValue. A refusal comes back as a message in CheckedField rather than as an empty
 * field.
 */
#include "value_fields.h"

#include "digits.h"
#include "register_models.h"
#include "setting_texts.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kKeyCodeWidth = 3;
// Key codes fit one byte, so "256" or "999" are refused even though they fit the three digits.
constexpr int kHighestKeyCode = 255;

CheckedField Refused(std::string refusal) { return {{}, std::move(refusal)}; }

}  // namespace

std::string TextField(int group, int registerModel, std::string_view text) {
  if (text.empty()) return " ";
  const TableGroupRow* row = FindTableGroup(group);
  // A missing group row, or a width of 0, leaves the text whole.
  if (row == nullptr || row->textWidth == 0) return std::string(text);
  const RegisterModelRow* model = FindRegisterModel(registerModel);
  const bool narrow = model != nullptr && model->narrowTexts;
  return std::string(text.substr(0, narrow ? row->narrowTextWidth : row->textWidth));
}

CheckedField PasswordField(std::string_view text) {
  if (text.size() > kPasswordWidth) return Refused(setting_texts::kPasswordTooLong);
  std::string field = DigitField(text, kPasswordWidth);
  if (!DigitsValue(field)) return Refused(texts::kBadValue);
  return {field, {}};
}

CheckedField KeyCodeField(std::string_view text) {
  if (text.size() > kKeyCodeWidth) return Refused(setting_texts::kBadFormat);
  std::string field = DigitField(text, kKeyCodeWidth);
  const auto code = DigitsValue(field);
  if (!code || *code > kHighestKeyCode) {
    return Refused(texts::kBadValue);
  }
  return {field, {}};
}

}  // namespace lmk
