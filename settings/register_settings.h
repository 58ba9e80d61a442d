#pragma once

#include <string>
#include <vector>

namespace lmk {

// What the main window offers for an entry of group 13: Command entries (print, factory
// reset) only the write button, Number the edit field Edit1, Choice and Reserved the
// value list nastr.
enum class RegisterEntryKind { Command, Number, Choice, Reserved };

// Whether the register model has a settings table (4, 6, 7, 249, 250, 252).
bool HasRegisterFamily(int model);

// Captions of ts_nom_kkm in entry order: print, the settings, factory reset; without a
// family only the factory reset.
std::vector<std::string> RegisterSettingEntries(int model);

// Entries outside the list count as Command.
RegisterEntryKind RegisterEntryKindOf(int model, int entryIndex);

// Position of "Заводские установки": N+1, or 0 without a family.
int RegisterFactoryEntry(int model);

// The value names of a choice entry, position = value; nullptr for any other entry.
const std::vector<std::string>* RegisterChoiceValues(int model, int entryIndex);

}  // namespace lmk
