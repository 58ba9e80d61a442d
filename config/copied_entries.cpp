#include "copied_entries.h"

#include "table_entries.h"

namespace lmk {

namespace {

// A value the terminal holds and takes back: the weight barcodes are written back by their
// window, not by the write button; a list whose names follow the register model offers
// nothing under some models.
bool HoldsValue(const TableEntry& entry) {
  if (entry.command != EntryCommand::None || entry.reserve || !entry.readable) return false;
  if (entry.editor == EntryEditor::List && entry.names.empty()) return false;
  return entry.writable || entry.editor == EntryEditor::Barcodes;
}

}  // namespace

std::vector<ConfigEntry> ConfigEntries(int group, int registerModel) {
  std::vector<ConfigEntry> entries;
  for (const auto& entry : TableEntries(group, registerModel)) {
    if (!HoldsValue(entry)) continue;
    const EntryAddress& a = entry.address;
    entries.push_back({a.group, a.entry, a.setting, a.field, entry.caption});
  }
  return entries;
}

std::vector<ConfigEntry> AllConfigEntries(int registerModel) {
  std::vector<ConfigEntry> all;
  for (const int group : kConfigGroups) {
    auto entries = ConfigEntries(group, registerModel);
    all.insert(all.end(), entries.begin(), entries.end());
  }
  return all;
}

}  // namespace lmk
