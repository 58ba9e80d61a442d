#pragma once

#include <string>

namespace lmk::sim {

// Takes `option value` if it sets the line's rate: --baud, or its older name --pace-baud.
// The server then carries bytes both ways as a line at that rate does; 0 leaves it
// unpaced. Throws std::invalid_argument for a bad value.
bool ParseLineOption(const std::string& option, const std::string& value, int& baud);

// Takes `--line-baud value`: the terminal's own rate, at which alone it hears the program
// and the program hears it (0: any rate). Throws std::invalid_argument for a rate the line
// does not know.
bool ParseLineRateOption(const std::string& option, const std::string& value, int& lineBaud);

}  // namespace lmk::sim
