/*
 * Paces bytes over a simulated line by keeping the time it is next free and adding one byte's time
 * for each byte.
 */
#include "pty_pacing.h"

#include <algorithm>

namespace lmk::sim {

// Ten bits a byte: at 9600 baud, 10'000'000'000 / 9600 gives 1'041'666 ns a byte.
PtyPacer::PtyPacer(int baud)
    : byteTime_(baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud)
                         : std::chrono::nanoseconds(0)) {}

PtyPacer::Clock::time_point PtyPacer::Arrival(Clock::time_point readySince) const {
  return std::max(freeAt_, readySince) + byteTime_;
}

bool PtyPacer::Take(Clock::time_point now, Clock::time_point readySince) {
  if (!paced()) return true;
  const Clock::time_point arrival = Arrival(readySince);
  if (now < arrival) return false;
  freeAt_ = arrival;
  return true;
}

}  // namespace lmk::sim
