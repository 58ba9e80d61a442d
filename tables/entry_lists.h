#pragma once

#include <string>
#include <vector>

namespace lmk {

// The entries ts_nom_kkm offers for a group (1..15), as shown; groups 4 and 13 follow the
// register model. Empty for any other group.
std::vector<std::string> GroupEntries(int group, int registerModel);

// Group 4 for the register model.
std::vector<std::string> ReceiptTextEntries(int registerModel);

// Group 9: print, the keys, factory layout.
std::vector<std::string> KeyboardEntries();

// The keys of the keyboard, and so the places of its print and factory entries.
inline constexpr int kKeyCount = 32;
inline constexpr int kKeyboardPrintEntry = 0;
inline constexpr int kKeyboardFactoryEntry = kKeyCount + 1;

// True for the print and factory entries of a group whose lists end in commands (see
// TableGroupRow::commandEnds): the first and the last entry of its list.
bool IsCommandEntry(int group, int registerModel, int entryIndex);

}  // namespace lmk
