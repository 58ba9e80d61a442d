#pragma once

#include <string>
#include <vector>

namespace lmk {

// The entries ts_nom_kkm offers for a group (1..14), as shown; groups 4 and 13 follow the
// register model. Empty for any other group.
std::vector<std::string> GroupEntries(int group, int registerModel);

// Group 4 for the register model.
std::vector<std::string> ReceiptTextEntries(int registerModel);

// Group 9: print, the 32 keys, factory layout.
std::vector<std::string> KeyboardEntries();

}  // namespace lmk
