#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "service.h"

namespace lmk {

// Group "8.Настройка ЛМК": the terminal's own settings, read with "40", written with "41".

enum class SettingEditor { None, Edit, List };

struct TerminalSettingEntry {
  std::string name;  // Windows-1251, as the entry list shows it
  int setting;       // SettingNumber
  int field;         // FieldNumber
  SettingEditor editor;
  bool readable;  // read button shown
  bool writable;  // write button shown
};

// How ShowSettingValue ends.
enum SettingShowing : int {
  kSettingShown = 0,
  kSettingNothingToShow,  // print and factory entries: the read ends without a message
  kSettingUnreadable,     // a digit outside the list, a value shorter than its layout, or an
                          // unknown setting or part
};

// How TerminalSettingRequest ends.
enum SettingRequestBuild : int {
  kSettingRequestBuilt = 0,
  kSettingWriteRefused,  // nothing to send: refused (the reason shown) or declined
  kSettingUnknown,       // an unknown setting or part
};

// The 64 entries of the group in EntryIndex order.
const std::vector<TerminalSettingEntry>& TerminalSettingEntries();

// True when the part is edited in Edit1 (numeric parts); otherwise nastr, or neither for
// 0, 35 and 36.
bool IsEditFieldSetting(int setting, int field);

// Empties nastr and Edit1, then shows the part `field` of the setting's value as the
// terminal returns it (36: nothing shown); kSettingNothingToShow for 0 and 35 (nastr
// stays empty unless shown).
SettingShowing ShowSettingValue(Service& service, int setting, int field, std::string_view value);

// Shows the setting's value before anything is read; nothing for 0 and 35.
void ShowSettingDefault(Service& service, int setting, int field);

// The "41" request for state.SettingNumber / state.FieldNumber, without its check byte.
// kSettingWriteRefused after showing why (or when the factory question is answered No);
// `request` is empty unless built.
SettingRequestBuild TerminalSettingRequest(Service& service, std::string_view valueText,
                                           std::vector<std::uint8_t>& request);

}  // namespace lmk
