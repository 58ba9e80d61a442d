#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversation.h"
#include "value_view.h"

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

// How TerminalSettingRequest ends.
enum SettingRequestBuild : int {
  kSettingRequestBuilt = 0,
  kSettingWriteRefused,  // nothing to send: refused (the reason said) or declined
  kSettingUnknown,       // an unknown setting or part
};

// The 64 entries of the group in EntryIndex order.
const std::vector<TerminalSettingEntry>& TerminalSettingEntries();

// True when the part is edited in Edit1 (numeric parts); otherwise nastr, or neither for
// 0, 35 and 36.
bool IsEditFieldSetting(int setting, int field);

// How the window shows part `field` of the setting's value as the terminal returns it under
// the register `model`. Print and factory (0, 35) have nothing to show; the weight barcodes
// (36) show nothing here: they have their own window.
ValueView TerminalSettingView(int setting, int field, int model, std::string_view value);

// What the setting shows before anything is read; NothingToShow for 0 and 35.
ValueView TerminalSettingInitialView(int setting, int field, int model);

// The "41" request for part `field` of `setting`, without its check byte, from `value` as the
// window shows it (the text of the field, the name chosen in a list, the 20 characters of
// the weight barcodes). kSettingWriteRefused after saying why through `talk` (or when the
// factory question is answered No); `request` is empty unless built.
SettingRequestBuild TerminalSettingRequest(Conversation& talk, int model, int setting, int field,
                                           std::string_view value,
                                           std::vector<std::uint8_t>& request);

}  // namespace lmk
