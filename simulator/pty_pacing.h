#pragma once

#include <chrono>

namespace lmk::sim {

// Lets bytes out no faster than a serial line at `baud` carries them (10 bits a byte): a
// byte is handed over once its last bit would have arrived. The line starts a byte when it
// is free and the byte is ready, so a late wake-up of the server costs no wire time and an
// idle line gives no head start.
class PtyPacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit PtyPacer(int baud = 0);
  bool paced() const { return byteTime_.count() > 0; }
  // When a byte ready since `readySince` has crossed the line.
  Clock::time_point Arrival(Clock::time_point readySince) const;
  // True when that byte may be handed over at `now`; the line is then taken until then.
  bool Take(Clock::time_point now, Clock::time_point readySince);

 private:
  std::chrono::nanoseconds byteTime_{0};
  Clock::time_point freeAt_{};
};

}  // namespace lmk::sim
