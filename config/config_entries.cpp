#include "config_entries.h"

#include "entry_lists.h"
#include "register_settings.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

// A list whose names follow the register model offers nothing under some models.
bool OffersValues(const TerminalSettingEntry& entry, int model) {
  const SettingPart* part = FindSettingPart(entry.setting, entry.field);
  return part == nullptr || part->kind != PartKind::List || !PartNames(*part, model).empty();
}

std::vector<ConfigEntry> TerminalSettingConfig(int model) {
  std::vector<ConfigEntry> entries;
  const auto& all = TerminalSettingEntries();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& e = all[i];
    // The barcode layouts are written back by their window, not by the write button.
    const bool writable = e.writable || e.setting == kBarcodeSetting;
    if (!e.readable || !writable || !OffersValues(e, model)) continue;
    entries.push_back({kTerminalSettings, static_cast<int>(i), e.setting, e.field, e.name});
  }
  return entries;
}

std::vector<ConfigEntry> RegisterSettingConfig(int model) {
  std::vector<ConfigEntry> entries;
  const auto captions = GroupEntries(kRegisterSettings, model);
  for (int i = 1; i < static_cast<int>(captions.size()); ++i) {
    const RegisterEntryKind kind = RegisterEntryKindOf(model, i);
    if (kind != RegisterEntryKind::Number && kind != RegisterEntryKind::Choice) continue;
    entries.push_back({kRegisterSettings, i, i, 1, captions[static_cast<std::size_t>(i)]});
  }
  return entries;
}

std::vector<ConfigEntry> ListedEntries(int group, int model) {
  std::vector<ConfigEntry> entries;
  const auto captions = GroupEntries(group, model);
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    if (IsCommandEntry(group, model, i)) continue;
    entries.push_back({group, i, i, 1, captions[static_cast<std::size_t>(i)]});
  }
  return entries;
}

}  // namespace

std::vector<ConfigEntry> ConfigEntries(int group, int registerModel) {
  if (group == kTerminalSettings) return TerminalSettingConfig(registerModel);
  if (group == kRegisterSettings) return RegisterSettingConfig(registerModel);
  return ListedEntries(group, registerModel);
}

std::vector<ConfigEntry> AllConfigEntries(int registerModel) {
  std::vector<ConfigEntry> all;
  for (const int group : kConfigGroups) {
    auto entries = ConfigEntries(group, registerModel);
    all.insert(all.end(), entries.begin(), entries.end());
  }
  return all;
}

void ChooseConfigEntry(ServiceState& state, const ConfigEntry& entry) {
  state.TableGroup = entry.group;
  state.EntryIndex = entry.entryIndex;
  state.SettingNumber = entry.setting;
  state.FieldNumber = entry.field;
}

}  // namespace lmk
