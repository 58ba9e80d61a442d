#include "register_setting_value.h"

#include <string>
#include <vector>

#include "cp1251.h"
#include "digits.h"
#include "register_tables.h"

namespace lmk {

namespace {

constexpr std::size_t kValueLimit = 40;

// The value digit the register reports as third character; -1 when above `highest`.
int ValueDigit(std::string_view value, char highest) {
  if (value.size() < 3 || value[2] < '0' || value[2] > highest) return -1;
  return value[2] - '0';
}

RegisterShowing ShowChoice(Control& nastr, const std::vector<std::string>& names,
                           std::string_view value) {
  const int digit = ValueDigit(value, static_cast<char>('0' + names.size() - 1));
  if (digit < 0) return kRegisterUnreadable;
  nastr.items = names;
  nastr.selected = digit;
  return kRegisterShown;
}

RegisterShowing ShowNumber(Control& edit, std::string_view value) {
  std::string text(value);
  StripLeadingZeros(text, '0');
  edit.caption = text;
  return kRegisterShown;
}

RegisterShowing ShowReserved(Control& nastr, char highest, std::string_view value) {
  if (ValueDigit(value, highest) < 0) return kRegisterUnreadable;
  nastr.items = {cp1251("Резерв")};
  nastr.selected = 0;
  return kRegisterReserved;
}

RegisterShowing ShowSetting(MainForm& form, const RegisterValueKind& kind, std::string_view value) {
  switch (kind.kind) {
    case RegisterEntryKind::Choice:
      return ShowChoice(form.nastr, RegisterValueList(kind.valueList), value);
    case RegisterEntryKind::Number: return ShowNumber(form.Edit1, value);
    case RegisterEntryKind::Reserved: return ShowReserved(form.nastr, kind.highestReserved, value);
    case RegisterEntryKind::Command: break;
  }
  return kRegisterUnreadable;
}

}  // namespace

RegisterShowing ShowRegisterSettingValue(MainForm& form, int model, int entryIndex,
                                         std::string_view value) {
  form.nastr.items.clear();
  form.nastr.selected = -1;
  form.Edit1.caption.clear();
  if (!HasRegisterFamily(model)) return kRegisterUnreadable;
  if (const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex)) {
    return ShowSetting(form, row->value, value.substr(0, kValueLimit));
  }
  const bool command = entryIndex == 0 || entryIndex == RegisterFactoryEntry(model);
  return command ? kRegisterNothingToShow : kRegisterUnreadable;
}

}  // namespace lmk
