#include <gtest/gtest.h>

#include "window_fixture.h"
#include "cp1251.h"
#include "journal_generator.h"
#include "dump_handlers.h"

namespace lmk::test {
namespace {

const std::string kFinished = cp1251("Завершено");

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The dump's ordinary path. Every way a dump ends, well or not, is one table in the fault
// matrix.
class RomDumpTest : public ConsoleTest {
 protected:
  void SetUp() override {
    Start();
    std::filesystem::create_directory(folder.path() / "err_file");
  }

  std::vector<std::uint8_t> StartDump(std::size_t size) {
    auto image = sim::GenerateDumpImage(9, size);
    terminal.StartDump(image, clock.Now() + 500);
    return image;
  }

  std::filesystem::path DumpFile() const { return folder.path() / "err_file" / "pzu.dmp"; }
};

TEST_F(RomDumpTest, OldFileIsReplaced) {
  WriteBytes(DumpFile(), std::string(5000, 'x'));
  const auto image = StartDump(3);
  RunRomDump(service);
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
}

TEST_F(RomDumpTest, ProgressShowsFirstAfter151Bytes) {
  StartDump(200);
  std::vector<std::string> shown;
  pump.OnPump([&](std::uint64_t) {
    if (service.form.Label9.visible && (shown.empty() || shown.back() != service.form.Label9.caption)) {
      shown.push_back(service.form.Label9.caption);
    }
  });
  RunRomDump(service);
  EXPECT_EQ(shown, (std::vector<std::string>{cp1251("Начало выгрузки"), cp1251("Выгружено: 151")}));
  EXPECT_EQ(service.form.Label9.caption, cp1251("Выгружено: 200"));
}

TEST_F(RomDumpTest, WaitingShowsItsLabelAndOnlyTheAbortButton) {
  StartDump(10);
  std::set<std::string> whileWaiting;
  pump.OnPump([&](std::uint64_t rounds) {
    if (rounds == 3) whileWaiting = VisibleControls(service.form);
  });
  RunRomDump(service);
  EXPECT_TRUE(whileWaiting.contains("Label8") && whileWaiting.contains("BitBtn6"));
  EXPECT_FALSE(whileWaiting.contains("BitBtn10") || whileWaiting.contains("BitBtn1") ||
               whileWaiting.contains("BitBtn2"));
  EXPECT_EQ(service.form.Label8.caption,
            cp1251("Выгрузка файла дампа: ") + DumpFile().string());
}

// The window's texts are Windows-1251: so is the path in the label and in the message.
TEST_F(RomDumpTest, PathsAreShownInWindows1251) {
  service.state.WorkingFolder = folder.path() / "Рабочая папка";
  std::filesystem::create_directory(service.state.WorkingFolder);  // without "err_file"
  StartDump(10);
  RunRomDump(service);
  const std::string shown = folder.path().string() + cp1251("/Рабочая папка/err_file/pzu.dmp");
  EXPECT_EQ(service.form.Label8.caption, cp1251("Выгрузка файла дампа: ") + shown);
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{cp1251("Не могу создать файл ЭЖ \r(") + shown + ")"});
}

TEST_F(RomDumpTest, NoPortNoWait) {
  line.SetPresentPorts({});
  RunRomDump(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
  EXPECT_FALSE(service.form.Label8.visible);
}

// The simulator's demo mode: the '9' comes once the line is quiet, and again after the
// program has talked, so connecting first does not lose it.
TEST_F(RomDumpTest, AnArmedDumpStartsAfterOtherExchanges) {
  const auto image = sim::GenerateDumpImage(2, 300);
  terminal.ArmDump(image, clock.Now(), 1000);
  clock.Advance(2000);  // the first '9' is on the line before the engineer connects
  Edit1Change(service, "1234");
  BitBtn2Click(service);
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Успешно выполнено")});
  dialogs.Clear();
  pump.OnPump([&](std::uint64_t rounds) {
    if (rounds > 100000) service.session.AbortFlag = 1;  // a '9' that never comes fails, not hangs
  });
  RunRomDump(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kFinished});
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
}

TEST_F(RomDumpTest, AnEarlierAbortDoesNotStopTheDump) {
  const auto image = StartDump(20);
  BitBtn6Click(service);
  RunRomDump(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kFinished});
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
}

}  // namespace
}  // namespace lmk::test
