#pragma once

#include <string>

namespace lmk {

// How Edit1 shows a value read in group 1..7 or 9: rates (hundredths of a percent) with
// a point before the last two digits, passwords without leading zeros, the rest as read.
std::string ShownValue(int group, std::string value);

}  // namespace lmk
