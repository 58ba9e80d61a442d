/*
 * Checks that one rate table gives each listed rate its position and read timeout, and that
 * unlisted rates such as 1800 and 0 get no position and a 200 ms timeout.
 */
#include "baud_rates.h"

#include <gtest/gtest.h>

namespace lmk {
namespace {

struct RateCase {
  int rate;
  std::optional<int> index;  // the digit of "arn.cfg"
  std::uint32_t readTimeoutMs;
};

TEST(BaudRates, OneListGivesPositionAndReadTimeout) {
  // Timeouts do not fall as the rate rises: 57600 gets 20 ms while 115200 gets 117 ms.
  const RateCase cases[] = {
      {1200, 0, 100},
      {2400, 1, 40},
      {4800, 2, 40},
      {9600, 3, 40},
      {19200, 4, 40},
      {38400, 5, 28},
      {57600, 6, 20},
      {115200, 7, 117},
      {230400, 8, 200},
      {1800, std::nullopt, 200},
      {0, std::nullopt, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(BaudIndex(c.rate), c.index);
    EXPECT_EQ(ReadTimeoutMs(c.rate), c.readTimeoutMs);
  }
  EXPECT_EQ(kBaudRates.size(), 9u);
  EXPECT_TRUE(BaudIndex(kDefaultBaudRate).has_value());
}

}  // namespace
}  // namespace lmk
