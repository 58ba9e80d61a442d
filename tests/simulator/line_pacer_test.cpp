#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "line_options.h"
#include "line_pacer.h"

namespace lmk::test {
namespace {

using std::chrono::microseconds;
using Clock = sim::LinePacer::Clock;

TEST(LinePacerTest, AByteIsThroughTenBitsAfterTheLineIsFreeAndItIsReady) {
  sim::LinePacer pacer(10000);  // 1 ms a byte
  const auto t0 = Clock::now();
  EXPECT_EQ(pacer.Arrival(t0), t0 + microseconds(1000)) << "asking takes no line time";
  EXPECT_EQ(pacer.Send(t0), t0 + microseconds(1000));
  EXPECT_EQ(pacer.Send(t0), t0 + microseconds(2000)) << "a waiting byte follows at once";
  EXPECT_EQ(pacer.Send(t0 + microseconds(1500)), t0 + microseconds(3000));
  // An idle line gives no head start to a byte that becomes ready later.
  EXPECT_EQ(pacer.Send(t0 + microseconds(10000)), t0 + microseconds(11000));
}

TEST(LinePacerTest, BytesWrittenTogetherArriveOneByteTimeApart) {
  sim::LinePacer pacer(115200);  // 86.805 us a byte
  const auto written = Clock::now();
  Clock::time_point last{};
  for (int i = 0; i < 1000; ++i) last = pacer.Send(written);
  // 1000 byte times (10 bits each at 115200 baud), without a gap between them.
  EXPECT_EQ(last - written, std::chrono::nanoseconds(86'805'000));
  // A write after the line went quiet starts afresh.
  const auto later = last + microseconds(500);
  EXPECT_EQ(pacer.Send(later), later + std::chrono::nanoseconds(86'805));
}

TEST(LinePacerTest, UnpacedLetsEverythingThrough) {
  sim::LinePacer pacer;
  const auto t0 = Clock::now();
  EXPECT_EQ(pacer.Send(t0), t0);
  EXPECT_EQ(pacer.Send(t0), t0);
}

TEST(LineOptionsTest, BaudAndItsOlderName) {
  for (const char* name : {"--baud", "--pace-baud"}) {
    int baud = 0;
    EXPECT_TRUE(sim::ParseLineOption(name, "9600", baud)) << name;
    EXPECT_EQ(baud, 9600) << name;
    EXPECT_THROW(sim::ParseLineOption(name, "96OO", baud), std::invalid_argument) << name;
    EXPECT_THROW(sim::ParseLineOption(name, "-1", baud), std::invalid_argument) << name;
  }
  int baud = 7;
  EXPECT_FALSE(sim::ParseLineOption("--latency", "0", baud));
  EXPECT_EQ(baud, 7);
}

}  // namespace
}  // namespace lmk::test
