/*
 * Builds the request frame that writes one entry of group 13. The entry number picks the path:
 * factory reset after a confirmation question, print with command "50", or a table setting encoded
 * by its kind. For a table setting, a choice becomes its list position and a number its field
 * text, each as three digits after a two-wide entry number. Refusals are shown through `talk` and
 * are returned as codes, with `request` left empty.
 */
#include "register_setting_write.h"

#include <algorithm>
#include <string>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "register_tables.h"
#include "setting_texts.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk {

namespace {

// Three value digits follow the two-digit entry number.
constexpr std::size_t kNumberWidth = 3;

RegisterRequestBuild FactoryReset(Conversation& talk, std::vector<std::uint8_t>& request) {
  if (!talk.Ask(cp1251("Сбросить все настройки (таблицы) ФР \rв 'по умолчанию'?"),
                texts::kQuestionTitle)) {
    // Declining the question builds nothing and sends nothing.
    return kRegisterNotDone;
  }
  request = MakeRequest("53", "");
  return kRegisterRequestBuilt;
}

// Without a chosen value (its read failed) nothing is sent rather than a digit below "0".
RegisterRequestBuild ChoiceDigits(Conversation& talk, const std::vector<std::string>& names,
                                  std::string_view name, std::string& digits) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) {
    talk.ShowMessage(texts::kBadValue);
    return kRegisterValueRefused;
  }
  digits = "00";
  // The value is the name's list position after "00"; for example, the second name gives "001".
  digits += static_cast<char>('0' + (found - names.begin()));
  return kRegisterRequestBuilt;
}

// No range or digit check: the register judges the value.
RegisterRequestBuild NumberDigits(Conversation& talk, std::string_view text, std::string& digits) {
  // A text longer than three characters is refused before any padding.
  if (text.size() > kNumberWidth) {
    talk.ShowMessage(setting_texts::kBadFormat);
    return kRegisterValueRefused;
  }
  digits = DigitField(text, kNumberWidth);
  return kRegisterRequestBuilt;
}

RegisterRequestBuild ValueDigits(Conversation& talk, const RegisterValueKind& kind,
                                 std::string_view value, std::string& digits) {
  switch (kind.kind) {
    case RegisterEntryKind::Choice:
      return ChoiceDigits(talk, RegisterValueList(kind.valueList), value, digits);
    case RegisterEntryKind::Number: return NumberDigits(talk, value, digits);
    // Reserved entries are never written.
    case RegisterEntryKind::Reserved: return kRegisterNotDone;
    case RegisterEntryKind::Command: break;
  }
  return kRegisterNoSuchEntry;
}

}  // namespace

RegisterRequestBuild RegisterSettingRequest(Conversation& talk, int model, int entryIndex,
                                            std::string_view value,
                                            std::vector<std::uint8_t>& request) {
  // Cleared first, so every early return leaves the request empty.
  request.clear();
  // Without a family, the only listed entry is the factory reset, so any entry number leads to the
  // reset question.
  if (!HasRegisterFamily(model) || entryIndex == RegisterFactoryEntry(model)) {
    return FactoryReset(talk, request);
  }
  if (entryIndex == 0) {
    request = MakeRequest("50", "");
    return kRegisterRequestBuilt;
  }
  const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex);
  // A number beyond N+1 has no row and builds nothing.
  if (row == nullptr) return kRegisterNoSuchEntry;
  std::string digits;
  const RegisterRequestBuild code = ValueDigits(talk, row->value, value, digits);
  // Refusals and NotDone pass through unchanged, with the request still empty.
  if (code != kRegisterRequestBuilt) return code;
  // The write names the setting itself, not setting + 1 as the read does.
  request = MakeRequest(FindTableGroup(kRegisterSettings)->writeCommand,
                        DigitField(std::to_string(entryIndex), 2) + digits);
  return kRegisterRequestBuilt;
}

}  // namespace lmk
