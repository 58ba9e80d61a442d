/*
 * Finds a rate's position in kBaudRateRows by linear scan and gives its byte timeout; an unlisted
 * rate gets kOtherRateReadTimeoutMs.
 */
#include "baud_rates.h"

namespace lmk {

std::optional<int> BaudIndex(int rate) {
  for (std::size_t i = 0; i < kBaudRateRows.size(); ++i) {
    if (kBaudRateRows[i].rate == rate) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::uint32_t ReadTimeoutMs(int baud) {
  const auto index = BaudIndex(baud);
  if (!index) return kOtherRateReadTimeoutMs;
  return kBaudRateRows[static_cast<std::size_t>(*index)].readTimeoutMs;
}

}  // namespace lmk
