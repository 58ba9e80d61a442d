/*
 * Answers the main window's questions about group 13 for a register model: which entries it lists,
 * what kind each entry is, where the factory reset sits and which names a choice offers. Each
 * answer comes from the model's family table through RegisterTableOf or RegisterSettingAt.
 */
#include "register_settings.h"

#include "cp1251.h"
#include "register_tables.h"

namespace lmk {

bool HasRegisterFamily(int model) { return RegisterTableOf(model) != nullptr; }

// The list position equals the entry number: 0 is print, 1..N are the table rows and N+1 is the
// factory reset.
std::vector<std::string> RegisterSettingEntries(int model) {
  std::vector<std::string> entries;
  const RegisterTable* table = RegisterTableOf(model);
  if (table != nullptr) {
    entries.push_back(cp1251("Печать параметров"));
    for (const auto& row : *table) entries.push_back(row.caption);
  }
  // The factory reset is always present, so a model without a family lists this one entry only, at
  // position 0.
  entries.push_back(cp1251("Заводские установки"));
  return entries;
}

RegisterEntryKind RegisterEntryKindOf(int model, int entryIndex) {
  const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex);
  return row == nullptr ? RegisterEntryKind::Command : row->value.kind;
}

int RegisterFactoryEntry(int model) {
  const RegisterTable* table = RegisterTableOf(model);
  // For example, a table of 12 rows puts the factory reset at 13.
  return table == nullptr ? 0 : static_cast<int>(table->size()) + 1;
}

const std::vector<std::string>* RegisterChoiceValues(int model, int entryIndex) {
  const RegisterSettingRow* row = RegisterSettingAt(model, entryIndex);
  if (row == nullptr || row->value.kind != RegisterEntryKind::Choice) return nullptr;
  return &RegisterValueList(row->value.valueList);
}

}  // namespace lmk
