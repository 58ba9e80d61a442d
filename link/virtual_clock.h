#pragma once

#include <cstdint>
#include <functional>

#include "event_pump.h"

namespace lmk {

// Test time: moves only when told, so waits of seconds run in microseconds and exactly.
class VirtualClock {
 public:
  std::uint32_t Now() const { return now_; }
  void Advance(std::uint32_t ms) { now_ += ms; }
  void Set(std::uint32_t ms) { now_ = ms; }

 private:
  std::uint32_t now_ = 1000;
};

// Each round of event processing takes one virtual millisecond; a test can hook it to
// press a button after a given number of rounds. A sleep is one round, then the clock
// jumps to the tick it was to wake at.
class VirtualPump : public EventPump {
 public:
  explicit VirtualPump(VirtualClock& clock) : clock_(clock) {}

  void ProcessEvents() override;
  std::uint32_t TickMs() override { return clock_.Now(); }
  void WaitUntil(std::uint32_t tick) override;

  void OnPump(std::function<void(std::uint64_t rounds)> hook) { hook_ = std::move(hook); }
  std::uint64_t Rounds() const { return rounds_; }

 private:
  VirtualClock& clock_;
  std::function<void(std::uint64_t)> hook_;
  std::uint64_t rounds_ = 0;
};

}  // namespace lmk
