#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include <sys/time.h>

#include "event_pump.h"
#include "real_time_pump.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

TEST(PumpWait, LastsUntilTheTickHasMovedOnByMoreThanAsked) {
  VirtualClock clock;
  VirtualPump pump(clock);
  const auto start = clock.Now();
  PumpWait(pump, 25);
  EXPECT_GT(clock.Now() - start, 25u);
  EXPECT_LE(clock.Now() - start, 27u);

  const auto before = clock.Now();
  PumpWait(pump, 0);
  EXPECT_GT(clock.Now(), before);
}

TEST(PumpWait, EndsWhenTheTickWrapsAround) {
  VirtualClock clock;
  clock.Set(0xFFFFFFF0u);
  VirtualPump pump(clock);
  PumpWait(pump, 1000000);
  EXPECT_LT(clock.Now(), 0x10u);
  EXPECT_LT(pump.Rounds(), 20u);
}

TEST(PumpWait, RunsEventsDuringThePause) {
  VirtualClock clock;
  VirtualPump pump(clock);
  std::uint32_t pressedAt = 0;
  pump.OnPump([&](std::uint64_t round) {
    if (round == 2) pressedAt = clock.Now();
  });
  const auto start = clock.Now();
  PumpWait(pump, 25);
  EXPECT_GT(pressedAt, start + 1) << "after the pause began";
  EXPECT_LT(pressedAt, clock.Now()) << "before it ended";
}

// A clock that moves only when the pump sleeps, as a real one waking early or on time.
class SleepRecorder : public EventPump {
 public:
  void ProcessEvents() override { ++rounds; }
  std::uint32_t TickMs() override { return now; }
  void WaitUntil(std::uint32_t tick) override {
    sleeps.push_back(tick);
    now = wakeEarly > 0 ? now + wakeEarly-- : tick;
    ProcessEvents();
  }

  std::uint32_t now = 5000;
  std::uint32_t wakeEarly = 0;  // wake this many times after 1 ms, before the tick
  int rounds = 0;
  std::vector<std::uint32_t> sleeps;
};

TEST(PumpWait, SleepsUntilTheTickThatEndsIt) {
  const struct {
    std::uint32_t start;
    std::uint32_t ms;
    std::uint32_t earlyWakes;
    std::vector<std::uint32_t> sleeps;
  } cases[] = {
      {5000, 0, 0, {5001}},
      {5000, 25, 0, {5026}},
      {5000, 150, 2, {5151, 5151, 5151}},  // an event woke it: it sleeps on to the same tick
      {0xFFFFFFF0u, 1000, 0, {0}},         // the wrap comes first and ends the pause
  };
  for (const auto& c : cases) {
    SleepRecorder pump;
    pump.now = c.start;
    pump.wakeEarly = c.earlyWakes;
    PumpWait(pump, c.ms);
    EXPECT_EQ(pump.sleeps, c.sleeps) << c.ms << " ms";
    EXPECT_EQ(pump.rounds, 1 + static_cast<int>(c.sleeps.size())) << c.ms << " ms";
  }
}

void Ignore(int) {}

// The command line's pump: Ctrl-C must not wait for the end of a long sleep.
TEST(SteadyPump, ACaughtSignalEndsTheSleep) {
  struct sigaction action {};
  struct sigaction old {};
  action.sa_handler = Ignore;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &old);
  // Again and again, in case the first one comes before the sleep has begun.
  itimerval alarm{};
  alarm.it_value.tv_usec = 5000;
  alarm.it_interval.tv_usec = 5000;
  setitimer(ITIMER_REAL, &alarm, nullptr);
  SteadyPump pump;
  const std::uint32_t deadline = pump.TickMs() + 60000;
  pump.WaitUntil(deadline);
  const std::uint32_t woke = pump.TickMs();
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &old, nullptr);
  EXPECT_GT(static_cast<std::int32_t>(deadline - woke), 0) << "woke before the deadline";
}

}  // namespace
}  // namespace lmk
