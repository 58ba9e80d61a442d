#pragma once

#include <string_view>

namespace lmk {

// A code or slot number as the user typed it: its refusal message (Windows-1251), or empty
// when it is one to ask the terminal for. A code has at most eight digits, a number six.
std::string_view CodeTextRefusal(std::string_view text);
std::string_view NumberTextRefusal(std::string_view text);

}  // namespace lmk
