#include <gtest/gtest.h>

#include "window_fixture.h"
#include "resource_round.h"

namespace lmk::test {
namespace {

// Ten thousand actions on the in-process terminal: the descriptors held and the resident
// memory after them are those after the first thousand.
class ResourcesTest : public ConsoleTest {
 protected:
  // What the test's line and terminal remember of the exchange, not the program's memory.
  void ForgetRecords() {
    line.ForgetWritten();
    terminal.ForgetRequests();
  }
};

TEST_F(ResourcesTest, ManyActionsHoldNoMoreDescriptorsOrMemory) {
  Start();
  ResourceRound round(service, dialogs);
  round.Run(1000);
  ForgetRecords();
  const ResourceMark mark;

  for (int block = 0; block < 9; ++block) {
    round.Run(1000);
    ForgetRecords();
  }

  EXPECT_EQ(round.actions(), 10'000u);
  EXPECT_EQ(round.succeeded(), round.actions()) << "every action must really run";
  EXPECT_FALSE(line.IsOpen());
  mark.ExpectNoGrowth();
}

}  // namespace
}  // namespace lmk::test
