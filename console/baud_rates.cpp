/*
 * A linear search of kBaudRates for a rate's index; 9600 gives 3.
 */
#include "baud_rates.h"

namespace lmk {

std::optional<int> BaudIndex(int rate) {
  for (std::size_t i = 0; i < kBaudRates.size(); ++i) {
    if (kBaudRates[i] == rate) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace lmk
