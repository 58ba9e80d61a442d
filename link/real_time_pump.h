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

// Real time without a window: the steady clock's tick, and a pause that sleeps. A caught
// signal ends a sleep early; the pause then sleeps on to its tick, so Ctrl-C is seen
// within one pause (150 ms at most).
class SteadyPump : public EventPump {
 public:
  void ProcessEvents() override {}
  std::uint32_t TickMs() override { return SteadyTickMs(); }
  void WaitUntil(std::uint32_t tick) override {
    SleepUntil(SteadyTimeOfTick(tick));
    ProcessEvents();
  }
};

}  // namespace lmk
