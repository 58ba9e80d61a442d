#include "journal_pacing.h"

#include <algorithm>

namespace lmk::sim {

namespace {
constexpr auto kCatchUp = std::chrono::milliseconds(1);
}  // namespace

LinePacer::LinePacer(int baud)
    : byteTime_(baud > 0 ? std::chrono::nanoseconds(10'000'000'000LL / baud)
                         : std::chrono::nanoseconds(0)) {}

bool LinePacer::Take(Clock::time_point now) {
  if (!paced()) return true;
  if (now < freeAt_) return false;
  freeAt_ = std::max(freeAt_, now - kCatchUp) + byteTime_;
  return true;
}

}  // namespace lmk::sim
