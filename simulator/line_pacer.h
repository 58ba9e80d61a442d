#pragma once

#include <chrono>

namespace lmk::sim {

// One direction of a serial line at `baud`: a byte takes 10 bit times (start, 8 data,
// stop) and is through once its last bit has arrived. The line starts a byte as soon as
// it is free and the byte is ready: bytes that wait go back to back, and an idle line
// gives no head start.
class LinePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LinePacer(int baud = 0);
  bool paced() const { return byteTime_.count() > 0; }
  // When a byte ready since `readySince` is through, if it goes next.
  Clock::time_point Arrival(Clock::time_point readySince) const;
  // Sends that byte: the line is taken until its arrival, which is returned. Bytes are
  // timed by when they were ready, not by when they are sent, so a late wake-up of
  // whoever moves them costs no wire time.
  Clock::time_point Send(Clock::time_point readySince);

 private:
  std::chrono::nanoseconds byteTime_{0};
  Clock::time_point freeAt_{};
};

}  // namespace lmk::sim
