/*
 * Turns the value text that the register reports for an entry of group 13 into how the window
 * shows it. RegisterSettingView first tells the command entries apart from the table settings,
 * then dispatches on the row's kind. A choice is read from the third character, a number keeps the
 * whole text, and a reserved entry shows a single fixed name.
 */
#include "register_setting_value.h"

#include <string>
#include <vector>

#include "cp1251.h"
#include "digits.h"
#include "register_tables.h"

namespace lmk {

namespace {

// Only the first 40 characters of a reply reach the kind handlers.
constexpr std::size_t kValueLimit = 40;

// The value digit the register reports as third character; -1 when above `highest`.
int ValueDigit(std::string_view value, char highest) {
  // For example, the value "001" gives digit 1; a text shorter than three characters, or a third
  // character above `highest`, is unreadable.
  if (value.size() < 3 || value[2] < '0' || value[2] > highest) return -1;
  return value[2] - '0';
}

ValueView Showing(ValueShowing showing, bool list = false) {
  ValueView view;
  view.showing = showing;
  view.list = list;
  return view;
}

ValueView Choice(const std::vector<std::string>& names, std::string_view value) {
  // The highest accepted digit is the last name's position; with three names it is '2'.
  const int digit = ValueDigit(value, static_cast<char>('0' + names.size() - 1));
  if (digit < 0) return Showing(ValueShowing::Unreadable, true);
  ValueView view = Showing(ValueShowing::Shown, true);
  view.names = names;
  view.chosen = digit;
  return view;
}

ValueView Number(std::string_view value) {
  ValueView view;
  view.field = std::string(value);
  StripLeadingZeros(view.field, '0');
  return view;
}

ValueView Reserve(char highest, std::string_view value) {
  // The reported digit is checked only for readability; whatever it is, the list shows "Резерв" at
  // position 0.
  if (ValueDigit(value, highest) < 0) return Showing(ValueShowing::Unreadable, true);
  ValueView view = Showing(ValueShowing::Reserved, true);
  view.names = {cp1251("Резерв")};
  view.chosen = 0;
  return view;
}

ValueView SettingView(const RegisterValueKind& kind, std::string_view value) {
  switch (kind.kind) {
    case RegisterEntryKind::Choice: return Choice(RegisterValueList(kind.valueList), value);
    case RegisterEntryKind::Number: return Number(value);
    case RegisterEntryKind::Reserved: return Reserve(kind.highestReserved, value);
    case RegisterEntryKind::Command: break;
  }
  // Command rows reach here and show nothing readable.
  return Showing(ValueShowing::Unreadable);
}

}  // namespace

ValueView RegisterSettingView(int model, int entryIndex, std::string_view value) {
  // A model without a table reads every entry as unreadable, including print and factory.
  if (!HasRegisterFamily(model)) return Showing(ValueShowing::Unreadable);
  if (const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex)) {
    return SettingView(row->value, value.substr(0, kValueLimit));
  }
  // Print (0) and factory (N+1) have no value to show; any other number outside 1..N is
  // unreadable.
  const bool command = entryIndex == 0 || entryIndex == RegisterFactoryEntry(model);
  return Showing(command ? ValueShowing::NothingToShow : ValueShowing::Unreadable);
}

}  // namespace lmk
