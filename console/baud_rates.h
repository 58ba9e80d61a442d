#pragma once

#include <array>
#include <optional>

namespace lmk {

// The rates of the list `speed`, in its order; a rate's index is its code in "arn.cfg".
inline constexpr std::array<int, 9> kBaudRates{1200,  2400,  4800,   9600,  19200,
                                               38400, 57600, 115200, 230400};
inline constexpr int kDefaultBaudRate = 9600;

// Index of `rate` in kBaudRates, nullopt for any other rate.
std::optional<int> BaudIndex(int rate);

}  // namespace lmk
