#pragma once

#include <string_view>

#include "main_form.h"

namespace lmk {

// Shows a value read for entry `entryIndex` of group 13 (the text after the entry number
// of the reply) in nastr or Edit1, after emptying both. Returns 0 shown; 1 a command
// entry, nothing shown and no message wanted; 6 no table for the model or a value outside
// the entry's list; 7 a reserved entry ("Резерв" shown).
int ShowRegisterSettingValue(MainForm& form, int model, int entryIndex, std::string_view value);

}  // namespace lmk
