#include <gtest/gtest.h>

#include "event_pump.h"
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

TEST(PumpWait, RunsEventsThroughoutThePause) {
  VirtualClock clock;
  VirtualPump pump(clock);
  int pressed = 0;
  pump.OnPump([&](std::uint64_t round) {
    if (round == 10) pressed = 1;
  });
  PumpWait(pump, 25);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace lmk
