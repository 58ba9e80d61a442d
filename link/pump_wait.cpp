#include "event_pump.h"

namespace lmk {

void PumpWait(EventPump& pump, std::uint32_t ms) {
  pump.ProcessEvents();
  const std::uint32_t t0 = pump.TickMs();
  for (;;) {
    pump.ProcessEvents();
    const std::uint32_t t = pump.TickMs();
    if (t < t0 || t - t0 > ms) return;
  }
}

}  // namespace lmk
