/*
 * Runs a full 64 KiB ROM dump from a simulator process over a real pseudo-terminal line, through
 * the main window's handlers. It then compares pzu.dmp in err_file byte for byte with the image
 * generated from the same seed and size.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"
#include "cp1251.h"
#include "journal_generator.h"
#include "dump_handlers.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

TEST(DumpEndToEndTest, A64KilobyteRomArrivesByteIdentical) {
  TempDir folder;
  // The dump is written into err_file, which has to exist before the dump starts.
  std::filesystem::create_directory(folder.path() / "err_file");
  SimulatorProcess simulator(folder.path(), 1,
                             {"--dump-size", "65536", "--dump-seed", "4", "--dump-delay-ms", "0"});
  TermiosLine line(folder.path());
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  speedChange(service, 6);  // 57600: the shortest silence that ends the dump

  RunRomDump(service);

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Завершено")});
  // Seed 4 and size 65536 match the options given to the simulator, so this yields the same bytes
  // it sent.
  const auto image = sim::GenerateDumpImage(4, 65536);
  EXPECT_EQ(ReadBytes(folder.path() / "err_file" / "pzu.dmp"), std::string(image.begin(), image.end()));
}

}  // namespace
}  // namespace lmk::test
