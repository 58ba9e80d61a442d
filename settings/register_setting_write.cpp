#include "register_setting_write.h"

#include <string>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "register_tables.h"
#include "result_codes.h"

namespace lmk {

namespace {

constexpr int kRefused = 1;
constexpr std::size_t kNumberWidth = 3;

int FactoryReset(Dialogs& dialogs, std::vector<std::uint8_t>& request) {
  if (!dialogs.Ask(cp1251("Сбросить все настройки (таблицы) ФР \rв 'по умолчанию'?"),
                   cp1251("Запрос выполнения"))) {
    return kNotDone;
  }
  request = MakeRequest("53", "");
  return kOk;
}

// Without a chosen value (its read failed) nothing is sent rather than a digit below "0".
int ChoiceDigits(Dialogs& dialogs, const Control& nastr, std::size_t listSize,
                 std::string& digits) {
  const bool chosen = nastr.selected >= 0 &&
                      static_cast<std::size_t>(nastr.selected) < nastr.items.size() &&
                      static_cast<std::size_t>(nastr.selected) < listSize;
  if (!chosen) {
    dialogs.ShowMessage(cp1251("Недопустимое значение"));
    return kRefused;
  }
  digits = "00";
  digits += static_cast<char>('0' + nastr.selected);
  return kOk;
}

// No range or digit check: the register judges the value.
int NumberDigits(Dialogs& dialogs, std::string_view text, std::string& digits) {
  if (text.size() > kNumberWidth) {
    dialogs.ShowMessage(cp1251("Ошибка формата"));
    return kRefused;
  }
  digits = DigitField(text, kNumberWidth);
  return kOk;
}

int ValueDigits(Dialogs& dialogs, const MainForm& form, const RegisterValueKind& kind,
                std::string_view valueText, std::string& digits) {
  switch (kind.kind) {
    case RegisterEntryKind::Choice:
      return ChoiceDigits(dialogs, form.nastr, RegisterValueList(kind.valueList).size(), digits);
    case RegisterEntryKind::Number: return NumberDigits(dialogs, valueText, digits);
    case RegisterEntryKind::Reserved: return kNotDone;
    case RegisterEntryKind::Command: break;
  }
  return kInternalError;
}

}  // namespace

int RegisterSettingRequest(Dialogs& dialogs, const MainForm& form, int model, int entryIndex,
                           std::string_view valueText, std::vector<std::uint8_t>& request) {
  request.clear();
  if (!HasRegisterFamily(model) || entryIndex == RegisterFactoryEntry(model)) {
    return FactoryReset(dialogs, request);
  }
  if (entryIndex == 0) {
    request = MakeRequest("50", "");
    return kOk;
  }
  const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex);
  if (row == nullptr) return kInternalError;
  std::string digits;
  const int code = ValueDigits(dialogs, form, row->value, valueText, digits);
  if (code != kOk) return code;
  // The write names the setting itself, not setting + 1 as the read does.
  request = MakeRequest("52", DigitField(std::to_string(entryIndex), 2) + digits);
  return kOk;
}

}  // namespace lmk
