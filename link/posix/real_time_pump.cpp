/*
 * Gives the steady clock a 32-bit millisecond tick and absolute CLOCK_MONOTONIC sleeps, on which
 * SteadyPump builds: WaitUntil only pushes owed_ later, TickMs reads the later of now and owed_,
 * and Settle or HandOverPause then consume owed_ and reset it.
 */
#include "real_time_pump.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace lmk {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::uint32_t SteadyTickMs() {
  const auto now = steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<milliseconds>(now).count());
}

steady_clock::time_point SteadyTimeOfTick(std::uint32_t tick) {
  const steady_clock::time_point now = steady_clock::now();
  const auto nowMs = std::chrono::floor<milliseconds>(now.time_since_epoch());
  // The difference wraps: tick 5 with the tick now at 0xFFFFFFFE gives ahead 7, so a tick past the
  // counter's wrap still counts as ahead; half the range or more counts as behind.
  const std::uint32_t ahead = tick - static_cast<std::uint32_t>(nowMs.count());
  if (ahead >= 0x80000000u) return now;
  return steady_clock::time_point(nowMs + milliseconds(ahead));
}

void SleepUntil(steady_clock::time_point when) {
  // The steady clock is CLOCK_MONOTONIC; an absolute deadline does not drift on a wake-up.
  const auto since = when.time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  const timespec until{static_cast<time_t>(seconds.count()),
                       static_cast<long>(std::chrono::nanoseconds(since - seconds).count())};
  ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

void SleepOff(steady_clock::time_point when) {
  while (steady_clock::now() < when) SleepUntil(when);
}

std::uint32_t SteadyPump::TickMs() {
  const steady_clock::time_point now = steady_clock::now();
  // A pause owed but not yet slept already reads as elapsed, so a wait sees its end at once.
  const auto at = std::max(now, owed_).time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<milliseconds>(at).count());
}

void SteadyPump::WaitUntil(std::uint32_t tick) {
  owed_ = std::max(owed_, SteadyTimeOfTick(tick));
  ProcessEvents();
}

std::optional<steady_clock::time_point> SteadyPump::HandOverPause() {
  // Resetting owed_ lets the line's hold replace the sleep rather than add to it; a pause already
  // past hands nothing over.
  const steady_clock::time_point owed = std::exchange(owed_, {});
  if (owed <= steady_clock::now()) return {};
  return owed;
}

void SteadyPump::Settle() {
  // A signal that ends the sleep early is heard (Ctrl-C) before the sleep goes on.
  while (steady_clock::now() < owed_) {
    SleepUntil(owed_);
    ProcessEvents();
  }
  owed_ = {};
}

}  // namespace lmk
