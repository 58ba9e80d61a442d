#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace lmk {

// A rate the program offers, with the longest wait for one byte at it.
struct BaudRateRow {
  int rate;
  std::uint32_t readTimeoutMs;  // multiplier x 1 byte + constant
};

// The one list of rates: the order of the list `speed`, and a rate's position is its digit
// in "arn.cfg".
inline constexpr std::array<BaudRateRow, 9> kBaudRateRows{{
    {1200, 50 + 50},
    {2400, 20 + 20},
    {4800, 20 + 20},
    {9600, 20 + 20},
    {19200, 20 + 20},
    {38400, 14 + 14},
    {57600, 10 + 10},
    {115200, 10 + 107},
    {230400, 100 + 100},
}};

// Any other rate waits this long for a byte.
inline constexpr std::uint32_t kOtherRateReadTimeoutMs = 100 + 100;

inline constexpr int kDefaultBaudRate = 9600;

// The rates alone, in list order.
inline constexpr std::array<int, kBaudRateRows.size()> kBaudRates = [] {
  std::array<int, kBaudRateRows.size()> rates{};
  for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = kBaudRateRows[i].rate;
  return rates;
}();

// Position of `rate` in the list, nullopt for any other rate.
std::optional<int> BaudIndex(int rate);

// Longest wait for one byte at a baud rate, in milliseconds.
std::uint32_t ReadTimeoutMs(int baud);

}  // namespace lmk
