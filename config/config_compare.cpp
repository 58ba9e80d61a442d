/*
 * Decides which settings a restore reads and compares a saved copy with the terminal's copy entry
 * by entry. EntriesToCompare takes the entries of each configuration group the file carries, under
 * the terminal's model, and drops the register-settings group when the file comes from another
 * register family. CompareCopies walks that same list: equal values pass, a file line that cannot
 * be written gets a warning and one count in skipped, and every other mismatch becomes a
 * difference. Warnings come in a fixed order: the dropped register group first, then lines naming
 * no entry, then refused values.
 */
#include "config_compare.h"

#include <algorithm>

#include "cp1251.h"
#include "entry_view.h"
#include "register_models.h"
#include "table_entries.h"
#include "table_groups.h"

namespace lmk {

namespace {

// FindTableGroup is dereferenced unchecked, so kRegisterSettings must have a row among the table
// groups.
std::string SkippedRegisterGroup(int fileModel) {
  return cp1251("Группа '") + FindTableGroup(kRegisterSettings)->name +
         cp1251("' пропущена: копия снята с ФР модели ") + std::to_string(fileModel);
}

// Captions match through SameCaption, so blanks around either caption do not count.
bool HasEntry(const std::vector<ConfigEntry>& entries, int group, const std::string& caption) {
  for (const auto& e : entries) {
    if (e.group == group && SameCaption(e.caption, caption)) return true;
  }
  return false;
}

// The warning is the group name, the caption and `why` joined as they are, so `why` carries its
// own leading " - ".
void Skip(ConfigComparison& comparison, const ConfigEntry& entry, const std::string& why) {
  comparison.warnings.push_back(FindTableGroup(entry.group)->name + ": " + entry.caption + why);
  ++comparison.skipped;
}

// A group counts only if at least one of its entries is in the list, so a group EntriesToCompare
// left out gets no line-by-line warnings.
bool GroupCompared(const std::vector<ConfigEntry>& entries, int group) {
  for (const auto& e : entries) {
    if (e.group == group) return true;
  }
  return false;
}

// Lines of a compared group that name no entry of this terminal (another register's
// receipt lines, a caption edited by hand).
void WarnUnknownLines(const ConfigCopy& file, const std::vector<ConfigEntry>& entries,
                      ConfigComparison& comparison) {
  for (const auto& group : file.groups) {
    // Group 13 of another family is skipped here because CompareCopies has already counted all its
    // lines under one warning.
    if (!GroupCompared(entries, group.group)) continue;
    for (const auto& value : group.values) {
      if (!HasEntry(entries, group.group, value.caption)) {
        comparison.warnings.push_back(group.name + ": " + value.caption +
                                      cp1251(" - нет в этом ЛМК, пропущено"));
        ++comparison.skipped;
      }
    }
  }
}

// A list entry takes only the names its list offers under the terminal's register.
bool Offered(const ConfigEntry& entry, int model, const std::string& text) {
  // An entry with no value list takes any text; otherwise the file's text must equal one of the
  // names exactly.
  const auto names = EntryValueNames(entry.address(), model);
  return !names || std::find(names->begin(), names->end(), text) != names->end();
}

}  // namespace

// An unknown model on either side gives false, so a file from an unknown register never has group
// 13 compared.
bool SameRegisterFamily(int model, int otherModel) {
  const RegisterModelRow* a = FindRegisterModel(model);
  const RegisterModelRow* b = FindRegisterModel(otherModel);
  return a != nullptr && b != nullptr && a->family == b->family;
}

std::vector<ConfigEntry> EntriesToCompare(const ConfigCopy& file, int terminalModel) {
  std::vector<ConfigEntry> entries;
  for (const int group : kConfigGroups) {
    // Entries come from the terminal's model, not the file's: captions of the file this model
    // lacks then surface as unknown lines.
    if (group == kRegisterSettings && !SameRegisterFamily(file.model, terminalModel)) continue;
    // A group the file lacks, such as the passwords, is neither read from the terminal nor
    // compared.
    if (FindConfigGroup(file, group) == nullptr) continue;
    auto more = ConfigEntries(group, terminalModel);
    entries.insert(entries.end(), more.begin(), more.end());
  }
  return entries;
}

ConfigComparison CompareCopies(const ConfigCopy& file, const ConfigCopy& terminal,
                               const std::vector<ConfigEntry>& entries) {
  ConfigComparison comparison;
  const ConfigGroup* fileRegister = FindConfigGroup(file, kRegisterSettings);
  // One warning covers the whole group, and each of its lines counts as skipped; an empty group 13
  // adds nothing.
  if (fileRegister != nullptr && !fileRegister->values.empty() &&
      !SameRegisterFamily(file.model, terminal.model)) {
    comparison.warnings.push_back(SkippedRegisterGroup(file.model));
    comparison.skipped += static_cast<int>(fileRegister->values.size());
  }
  WarnUnknownLines(file, entries, comparison);
  for (const auto& entry : entries) {
    const ConfigGroup* fileGroup = FindConfigGroup(file, entry.group);
    const ConfigGroup* terminalGroup = FindConfigGroup(terminal, entry.group);
    if (fileGroup == nullptr) continue;
    const ConfigValue* inFile = FindConfigValue(*fileGroup, entry.caption);
    // An entry the file leaves out is no difference: a restore leaves it as it is.
    if (inFile == nullptr) continue;
    const ConfigValue* inTerminal =
        terminalGroup == nullptr ? nullptr : FindConfigValue(*terminalGroup, entry.caption);
    if (inTerminal != nullptr && inTerminal->text == inFile->text) continue;
    // Checked before the terminal's missing value, so a file value the list does not offer is
    // reported as such even then.
    if (!Offered(entry, terminal.model, inFile->text)) {
      Skip(comparison, entry,
           cp1251(" - значение \"") + inFile->text + cp1251("\" этот ЛМК не предлагает, пропущено"));
      continue;
    }
    // The terminal holds a value its list has no name for (a paper cut its register
    // lacks): there is nothing to show against the file's.
    if (inTerminal == nullptr) {
      Skip(comparison, entry, cp1251(" - значение в ЛМК не из списка, пропущено"));
      continue;
    }
    comparison.differences.push_back({entry, inFile->text, inTerminal->text});
  }
  return comparison;
}

}  // namespace lmk
