/*
 * Paces bytes to a serial line at `baud`, with 10 bits per byte. At 9600 baud a byte takes
 * 10'000'000'000 / 9600 = 1041666 ns. Take lets a byte out only once its computed arrival time has
 * come.
 */
#include "journal_pacing.h"

#include <algorithm>

namespace lmk::sim {

LinePacer::LinePacer(int baud)
    : byteTime_(baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud)
                         : std::chrono::nanoseconds(0)) {}

LinePacer::Clock::time_point LinePacer::Arrival(Clock::time_point readySince) const {
  return std::max(freeAt_, readySince) + byteTime_;
}

bool LinePacer::Take(Clock::time_point now, Clock::time_point readySince) {
  if (!paced()) return true;
  const Clock::time_point arrival = Arrival(readySince);
  // A refused byte leaves freeAt_ unchanged, so asking again later computes the same arrival.
  if (now < arrival) return false;
  freeAt_ = arrival;
  return true;
}

}  // namespace lmk::sim
