#pragma once

#include <cstdint>

namespace lmk {

// The window's event loop as the link sees it: run pending events, read the tick.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessEvents() = 0;
  virtual std::uint32_t TickMs() = 0;
};

// The program's only pause: keeps events flowing until the tick has moved on by more
// than `ms`, or has wrapped around.
void PumpWait(EventPump& pump, std::uint32_t ms);

}  // namespace lmk
