#include "register_setting_write.h"

#include <string>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "register_tables.h"
#include "table_groups.h"

namespace lmk {

namespace {

constexpr std::size_t kNumberWidth = 3;

RegisterRequestBuild FactoryReset(Dialogs& dialogs, std::vector<std::uint8_t>& request) {
  if (!dialogs.Ask(cp1251("Сбросить все настройки (таблицы) ФР \rв 'по умолчанию'?"),
                   cp1251("Запрос выполнения"))) {
    return kRegisterNotDone;
  }
  request = MakeRequest("53", "");
  return kRegisterRequestBuilt;
}

// Without a chosen value (its read failed) nothing is sent rather than a digit below "0".
RegisterRequestBuild ChoiceDigits(Dialogs& dialogs, const Control& nastr, std::size_t listSize,
                                  std::string& digits) {
  const bool chosen = nastr.selected >= 0 &&
                      static_cast<std::size_t>(nastr.selected) < nastr.items.size() &&
                      static_cast<std::size_t>(nastr.selected) < listSize;
  if (!chosen) {
    dialogs.ShowMessage(cp1251("Недопустимое значение"));
    return kRegisterValueRefused;
  }
  digits = "00";
  digits += static_cast<char>('0' + nastr.selected);
  return kRegisterRequestBuilt;
}

// No range or digit check: the register judges the value.
RegisterRequestBuild NumberDigits(Dialogs& dialogs, std::string_view text, std::string& digits) {
  if (text.size() > kNumberWidth) {
    dialogs.ShowMessage(cp1251("Ошибка формата"));
    return kRegisterValueRefused;
  }
  digits = DigitField(text, kNumberWidth);
  return kRegisterRequestBuilt;
}

RegisterRequestBuild ValueDigits(Dialogs& dialogs, const MainForm& form,
                                 const RegisterValueKind& kind, std::string_view valueText,
                                 std::string& digits) {
  switch (kind.kind) {
    case RegisterEntryKind::Choice:
      return ChoiceDigits(dialogs, form.nastr, RegisterValueList(kind.valueList).size(), digits);
    case RegisterEntryKind::Number: return NumberDigits(dialogs, valueText, digits);
    case RegisterEntryKind::Reserved: return kRegisterNotDone;
    case RegisterEntryKind::Command: break;
  }
  return kRegisterNoSuchEntry;
}

}  // namespace

RegisterRequestBuild RegisterSettingRequest(Dialogs& dialogs, const MainForm& form, int model,
                                            int entryIndex, std::string_view valueText,
                                            std::vector<std::uint8_t>& request) {
  request.clear();
  if (!HasRegisterFamily(model) || entryIndex == RegisterFactoryEntry(model)) {
    return FactoryReset(dialogs, request);
  }
  if (entryIndex == 0) {
    request = MakeRequest("50", "");
    return kRegisterRequestBuilt;
  }
  const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex);
  if (row == nullptr) return kRegisterNoSuchEntry;
  std::string digits;
  const RegisterRequestBuild code = ValueDigits(dialogs, form, row->value, valueText, digits);
  if (code != kRegisterRequestBuilt) return code;
  // The write names the setting itself, not setting + 1 as the read does.
  request = MakeRequest(FindTableGroup(kRegisterSettings)->writeCommand,
                        DigitField(std::to_string(entryIndex), 2) + digits);
  return kRegisterRequestBuilt;
}

}  // namespace lmk
