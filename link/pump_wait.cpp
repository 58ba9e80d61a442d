#include <limits>

#include "event_pump.h"

namespace lmk {

void PumpWait(EventPump& pump, std::uint32_t ms) {
  pump.ProcessEvents();
  const std::uint32_t t0 = pump.TickMs();
  // The first tick that ends the pause; past the wrap, the wrap itself ends it.
  const std::uint64_t end = std::uint64_t{t0} + ms + 1;
  const std::uint32_t wake =
      end > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(end);
  for (;;) {
    pump.WaitUntil(wake);
    const std::uint32_t t = pump.TickMs();
    if (t < t0 || t - t0 > ms) return;
  }
}

}  // namespace lmk
