#pragma once

#include <string>
#include <vector>

namespace lmk {

// The entries ts_nom_kkm offers for a group (1..15) under the register model, as shown;
// empty for any other group. The table groups and the copy give their own; the operation
// groups' lines are here until their features give them.
std::vector<std::string> GroupEntries(int group, int registerModel);

}  // namespace lmk
