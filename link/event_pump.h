#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace lmk {

// The window's event loop as the link sees it: run pending events, read the tick, and
// sleep until a tick or the next event.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessEvents() = 0;
  virtual std::uint32_t TickMs() = 0;
  // Sleeps until the tick reads `tick` or an event comes, whichever is first, then runs
  // the pending events; `tick` lies ahead of the tick now, past its wrap when it is
  // smaller. A pump whose clock moves with every round of events only runs them.
  virtual void WaitUntil(std::uint32_t tick) {
    static_cast<void>(tick);
    ProcessEvents();
  }
  // Called before the port is next touched: a pump that has let a pause run on sleeps
  // off what is left of it here.
  virtual void Settle() {}
  // Before a read: the end of a pause still owed, which the line then keeps instead of the
  // pump (SerialLine::HoldReadUntil); none from a pump that sleeps its pauses.
  virtual std::optional<std::chrono::steady_clock::time_point> HandOverPause() { return {}; }
};

// The program's only pause: keeps events flowing until the tick has moved on by more
// than `ms`, or has wrapped around. Between rounds the pump sleeps.
void PumpWait(EventPump& pump, std::uint32_t ms);

}  // namespace lmk
