#pragma once

#include <chrono>

namespace lmk::sim {

// Lets bytes out no faster than a serial line at `baud` carries them (10 bits a byte),
// so a long transfer takes its wire time. A short burst may catch up a late wake-up.
class LinePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LinePacer(int baud = 0);
  bool paced() const { return byteTime_.count() > 0; }
  // True when one more byte may leave at `now`; the line is then busy for one byte time.
  bool Take(Clock::time_point now);
  // When the next byte may leave.
  Clock::time_point freeAt() const { return freeAt_; }

 private:
  std::chrono::nanoseconds byteTime_{0};
  Clock::time_point freeAt_{};
};

}  // namespace lmk::sim
