#include <gtest/gtest.h>

#include <algorithm>

#include "baud_rates.h"
#include "handlers.h"
#include "resource_round.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

// A thousand actions over a pseudo-terminal with the simulator process: every open of the
// real device is closed again and nothing piles up.
TEST(ResourcesEndToEnd, ManyActionsOverAPseudoTerminalHoldNoMoreDescriptorsOrMemory) {
  TempDir folder;
  SimulatorProcess simulator(folder.path());
  TermiosLine line(folder.path());
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  // The rate with the shortest read timeout: each action ends on a silent read.
  const auto fastest = std::ranges::find(kBaudRates, 57600);
  speedChange(service, static_cast<int>(fastest - kBaudRates.begin()));

  ResourceRound round(service, dialogs);
  round.Run(100);
  const ResourceMark mark;
  round.Run(900);

  EXPECT_EQ(round.succeeded(), round.actions()) << "every action must really run";
  EXPECT_FALSE(line.IsOpen());
  mark.ExpectNoGrowth();
}

}  // namespace
}  // namespace lmk::test
