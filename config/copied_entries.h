#pragma once

#include <string>
#include <vector>

#include "entry_address.h"

namespace lmk {

// An entry of the window that holds a value a copy keeps: never a print, a factory reset,
// a reserve or an entry that can be read but not written back.
struct ConfigEntry {
  int group;
  int entryIndex;
  int setting;  // SettingNumber
  int field;    // FieldNumber
  std::string caption;

  EntryAddress address() const { return {group, entryIndex, setting, field}; }
};

// Groups a copy holds, in the order of typ_zag.
inline constexpr int kConfigGroups[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13};

// The entries of a group under the register model, in list order.
std::vector<ConfigEntry> ConfigEntries(int group, int registerModel);

// Every entry of every group a copy holds.
std::vector<ConfigEntry> AllConfigEntries(int registerModel);

}  // namespace lmk
