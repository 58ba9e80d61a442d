#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogs.h"
#include "main_form.h"

namespace lmk {

// The request that writes entry `entryIndex` of group 13, from `valueText` (Edit1) or the
// position chosen in nastr; the check byte is left to BuildFrame. `request` is empty unless
// built.
enum RegisterRequestBuild : int {
  kRegisterRequestBuilt = 0,
  kRegisterValueRefused,  // the value was refused and its message shown
  kRegisterNoSuchEntry,
  kRegisterNotDone,  // the factory reset was declined, or the entry is reserved
};

RegisterRequestBuild RegisterSettingRequest(Dialogs& dialogs, const MainForm& form, int model,
                                            int entryIndex, std::string_view valueText,
                                            std::vector<std::uint8_t>& request);

}  // namespace lmk
