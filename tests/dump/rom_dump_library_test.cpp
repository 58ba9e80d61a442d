// The ROM dump on a session alone, as a command line calls it.
#include <gtest/gtest.h>

#include "cp1251.h"
#include "inprocess_line.h"
#include "journal_generator.h"
#include "recording_progress.h"
#include "rom_dump.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace lmk::test {
namespace {

// Runs DumpRom on a bare Session with an in-process terminal and a virtual clock, and no window;
// progress calls are recorded as text.
class RomDumpLibraryTest : public ::testing::Test {
 protected:
  // Each test starts with port 1 open at 57600, and DumpRom has to close it, as the last check
  // shows.
  void SetUp() override { ASSERT_EQ(session.port.OpenPort(1, 57600), kPortOpened); }

  std::filesystem::path File() const { return folder.path() / "rom.bin"; }

  TempDir folder;
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  InProcessLine line{terminal, clock};
  ScriptedDialogs talk;
  RecordingProgress progress;
  Session session{line, pump, talk, progress};
};

TEST_F(RomDumpLibraryTest, SaysWhatItStoredAndShowsTheCountAsItGoes) {
  const auto image = sim::GenerateDumpImage(3, 310);
  // The terminal starts sending 500 virtual milliseconds after the current time.
  terminal.StartDump(image, clock.Now() + 500);
  const RomDump dump = DumpRom(session, File());
  EXPECT_EQ(dump.outcome.code, kOk);
  EXPECT_TRUE(dump.outcome.shown);
  EXPECT_TRUE(dump.started);
  EXPECT_EQ(dump.bytes, 310u);
  EXPECT_EQ(dump.file, File());
  EXPECT_EQ(ReadBytes(File()), std::string(image.begin(), image.end()));
  EXPECT_EQ(talk.messages(), std::vector<std::string>{cp1251("Завершено")});
  // For 310 bytes the count is reported at 151 and 302, then at the total of 310, and Clear
  // follows the last report.
  EXPECT_EQ(progress.calls,
            (std::vector<std::string>{cp1251("Doing Жду начала выгрузки с терминала"), "OfferAbort",
                                      cp1251("Doing Выгрузка файла дампа: ") + File().string(),
                                      cp1251("Reached Начало выгрузки 0/0"),
                                      cp1251("Reached Выгружено: 151 151/0"),
                                      cp1251("Reached Выгружено: 302 302/0"),
                                      cp1251("Reached Выгружено: 310 310/0"), "Clear"}));
  EXPECT_FALSE(session.port.IsOpen());  // closed before "Завершено" stays on the screen
}

}  // namespace
}  // namespace lmk::test
