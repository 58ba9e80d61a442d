#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "conversation.h"

namespace lmk {

// The request that writes entry `entryIndex` of group 13 under the register `model`, from
// `value` as the window shows it: the number of the field, or the name chosen in the list.
// The questions and refusals go through `talk`; the check byte is left to BuildFrame.
// `request` is empty unless built.
enum RegisterRequestBuild : int {
  kRegisterRequestBuilt = 0,
  kRegisterValueRefused,  // the value was refused and its message said
  kRegisterNoSuchEntry,
  kRegisterNotDone,  // the factory reset was declined, or the entry is reserved
};

RegisterRequestBuild RegisterSettingRequest(Conversation& talk, int model, int entryIndex,
                                            std::string_view value,
                                            std::vector<std::uint8_t>& request);

}  // namespace lmk
