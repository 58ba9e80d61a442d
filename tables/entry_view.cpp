/*
 * Turns a value read for an entry given by an EntryAddress into what the window shows, without
 * touching any form. Terminal and register settings go to their own views. Plain-value groups get
 * their shown text in the field, and any other group gets an empty view. EntryValueNames applies
 * the same list-entry rules as the state-based overload in entry_value.
 */
#include "entry_view.h"

#include "register_setting_value.h"
#include "register_settings.h"
#include "shown_values.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

ValueView EntryValueView(const EntryAddress& address, int model, std::string_view raw) {
  const int group = address.group;
  if (group == kTerminalSettings) {
    return TerminalSettingView(address.setting, address.field, model, raw);
  }
  if (group == kRegisterSettings) return RegisterSettingView(model, address.entry, raw);
  ValueView view;
  if (IsPlainValueGroup(group)) view.field = ShownValue(group, std::string(raw));
  return view;
}

ValueView InitialEntryView(const EntryAddress& address, int model) {
  if (address.group == kTerminalSettings) {
    return TerminalSettingInitialView(address.setting, address.field, model);
  }
  ValueView view;
  // Before a read, register settings and every other group outside group 8 show nothing.
  view.showing = ValueShowing::NothingToShow;
  return view;
}

std::optional<std::vector<std::string>> EntryValueNames(const EntryAddress& address, int model) {
  if (address.group == kRegisterSettings) {
    const auto* names = RegisterChoiceValues(model, address.entry);
    if (names == nullptr) return std::nullopt;
    return *names;
  }
  if (address.group != kTerminalSettings || address.setting == kBarcodeSetting ||
      IsEditFieldSetting(address.setting, address.field)) {
    return std::nullopt;
  }
  const SettingPart* part = FindSettingPart(address.setting, address.field);
  if (part == nullptr) return std::nullopt;
  return PartNames(*part, model);
}

bool IsBarcodeEntry(const EntryAddress& address) {
  return address.group == kTerminalSettings && address.setting == kBarcodeSetting;
}

}  // namespace lmk
