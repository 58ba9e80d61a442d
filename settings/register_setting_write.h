#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogs.h"
#include "main_form.h"

namespace lmk {

// The request that writes entry `entryIndex` of group 13, from `valueText` (Edit1) or the
// position chosen in nastr; the check byte is left to BuildFrame. Returns 0 with
// `request` set; 1 the value was refused and its message shown; 6 no such entry;
// 7 the factory reset was declined or the entry is reserved. `request` is empty unless 0.
int RegisterSettingRequest(Dialogs& dialogs, const MainForm& form, int model, int entryIndex,
                           std::string_view valueText, std::vector<std::uint8_t>& request);

}  // namespace lmk
