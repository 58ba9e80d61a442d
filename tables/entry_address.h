#pragma once

namespace lmk {

// Where an entry of the configuration tables is: its group, its place in the group's entry
// list, and what its requests carry. A read asks for setting + 1; the writes of groups 1..7
// name entry + 1, those of groups 9 and 13 the entry, those of group 8 setting and field.
struct EntryAddress {
  int group = 1;    // 1..15, typ_zag's position + 1 (TableGroup)
  int entry = 0;    // EntryIndex
  int setting = 0;  // SettingNumber
  int field = 1;    // FieldNumber: the part of a terminal setting
};

}  // namespace lmk
