#pragma once

#include <string_view>

#include "main_form.h"

namespace lmk {

// Shows a value read for entry `entryIndex` of group 13 (the text after the entry number
// of the reply) in nastr or Edit1, after emptying both.
enum RegisterShowing : int {
  kRegisterShown = 0,
  kRegisterNothingToShow,  // a command entry: nothing shown, and no message wanted
  kRegisterUnreadable,     // no table for the model, or a value outside the entry's list
  kRegisterReserved,       // a reserved entry: "Резерв" shown
};

RegisterShowing ShowRegisterSettingValue(MainForm& form, int model, int entryIndex,
                                         std::string_view value);

}  // namespace lmk
