#pragma once

#include <string_view>

#include "value_view.h"

namespace lmk {

// How the window shows a value read for entry `entryIndex` of group 13 under the register
// `model` (the text after the entry number of the reply): a choice in the list, a number in
// the field, "Резерв" for a reserved entry; nothing for print and factory; Unreadable without
// a table for the model or for a value outside the entry's list.
ValueView RegisterSettingView(int model, int entryIndex, std::string_view value);

}  // namespace lmk
