/*
 * Times one direction of a serial line. Each byte takes byteTime_, and the line is busy until
 * freeAt_. At 9600 baud a byte takes 1041666 ns.
 */
#include "line_pacer.h"

#include <algorithm>

namespace lmk::sim {

LinePacer::LinePacer(int baud)
    : byteTime_(baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud)
                         : std::chrono::nanoseconds(0)) {}

LinePacer::Clock::time_point LinePacer::Arrival(Clock::time_point readySince) const {
  // An unpaced line delivers a byte the moment it is ready.
  if (!paced()) return readySince;
  return std::max(freeAt_, readySince) + byteTime_;
}

LinePacer::Clock::time_point LinePacer::Send(Clock::time_point readySince) {
  const Clock::time_point arrival = Arrival(readySince);
  // With the line free from t + 0.5 ms, a byte ready at t arrives at t + 0.5 ms + byteTime_, and
  // freeAt_ moves there.
  if (paced()) freeAt_ = arrival;
  return arrival;
}

}  // namespace lmk::sim
