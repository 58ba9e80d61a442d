#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "event_pump.h"

namespace lmk::test {

// Real time for tests over a pseudo-terminal: no window events, the steady clock as the
// tick. A pause yields the core instead of spinning on it.
class SteadyPump : public EventPump {
 public:
  void ProcessEvents() override { std::this_thread::yield(); }
  std::uint32_t TickMs() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
};

}  // namespace lmk::test
