#pragma once

#include <chrono>
#include <cstdint>

#include "event_pump.h"

namespace lmk {

// The millisecond tick of the steady clock, 32 bits wide as the waits expect.
std::uint32_t SteadyTickMs();
// The time at which SteadyTickMs() next reads `tick` (now, if it is behind).
std::chrono::steady_clock::time_point SteadyTimeOfTick(std::uint32_t tick);
// Sleeps until `when`, or until a caught signal comes first.
void SleepUntil(std::chrono::steady_clock::time_point when);
// Sleeps until `when`, a caught signal notwithstanding; at once when it has passed.
void SleepOff(std::chrono::steady_clock::time_point when);

// Real time without a window: the steady clock's tick, and pauses that sleep. With no
// events to run, nothing can tell a pause from the next one until the port is touched:
// a pause is owed rather than slept, the tick reads its end at once, and Settle (before
// the port's next use) sleeps off all that is owed, so pauses back to back cost one
// wake-up; before a read the line takes it over and waits for bytes meanwhile. A caught
// signal ends a sleep early; the sleep then goes on to its end, so Ctrl-C is seen within
// one pause (150 ms at most).
class SteadyPump : public EventPump {
 public:
  void ProcessEvents() override {}
  std::uint32_t TickMs() override;
  void WaitUntil(std::uint32_t tick) override;
  void Settle() override;
  std::optional<std::chrono::steady_clock::time_point> HandOverPause() override;

 private:
  std::chrono::steady_clock::time_point owed_{};  // the end of the pauses not yet slept
};

}  // namespace lmk
