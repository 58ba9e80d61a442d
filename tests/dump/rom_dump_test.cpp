#include <gtest/gtest.h>

#include "console_fixture.h"
#include "cp1251.h"
#include "journal_generator.h"
#include "rom_dump.h"

namespace lmk::test {
namespace {

const std::vector<std::uint8_t> kAckFrame{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};
const std::string kFinished = cp1251("Завершено");
const std::string kAborted = cp1251("Операция прервана");

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A line whose writes fail from the `failFrom`-th on, as a line that stops taking bytes.
class FailingLine : public SerialLine {
 public:
  FailingLine(SerialLine& inner, int failFrom) : inner_(inner), failFrom_(failFrom) {}
  int Open(int port, int baud) override { return inner_.Open(port, baud); }
  void Close() override { inner_.Close(); }
  bool IsOpen() const override { return inner_.IsOpen(); }
  void PurgeTransmit() override { inner_.PurgeTransmit(); }
  bool Write(std::span<const std::uint8_t> bytes) override {
    return ++writes_ < failFrom_ && inner_.Write(bytes);
  }
  bool ReadByte(std::uint8_t& byte) override { return inner_.ReadByte(byte); }

 private:
  SerialLine& inner_;
  int failFrom_;
  int writes_ = 0;
};

class RomDumpTest : public ConsoleTest {
 protected:
  void SetUp() override {
    Start();
    std::filesystem::create_directory(folder.path() / "err_file");
  }

  std::vector<std::uint8_t> StartDump(std::size_t size, std::vector<std::uint8_t> prelude = {}) {
    auto image = sim::GenerateDumpImage(9, size);
    terminal.StartDump(image, clock.Now() + 500, prelude);
    return image;
  }

  std::filesystem::path DumpFile() const { return folder.path() / "err_file" / "pzu.dmp"; }
  std::string CannotCreate() const {
    return cp1251("Не могу создать файл ЭЖ \r(") + DumpFile().string() + ")";
  }

  void ExpectButtonsBack() const {
    EXPECT_TRUE(service.form.BitBtn10.visible && service.form.BitBtn1.visible &&
                service.form.BitBtn2.visible);
    EXPECT_FALSE(service.form.BitBtn6.visible || service.form.Label8.visible ||
                 service.form.Label9.visible);
    EXPECT_EQ(service.state.AbortFlag, 0);
  }
};

TEST_F(RomDumpTest, StoresTheBytesAfterTheStartByteAndEchoesEachOne) {
  const auto image = StartDump(1000, {'1', 0x02, 0x55});
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kFinished});
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
  std::vector<std::uint8_t> echoes{'9'};
  echoes.insert(echoes.end(), image.begin(), image.end());
  EXPECT_EQ(line.written(), echoes);  // nothing before the '9' is echoed
  EXPECT_EQ(service.form.Label9.caption, cp1251("Выгружено: 1000"));
  ExpectButtonsBack();
}

TEST_F(RomDumpTest, OldFileIsReplaced) {
  WriteBytes(DumpFile(), std::string(5000, 'x'));
  const auto image = StartDump(3);
  BitBtn10Click(service);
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
  BitBtn10Click(service);
  EXPECT_EQ(shown, (std::vector<std::string>{cp1251("Начало выгрузки"), cp1251("Выгружено: 151")}));
  EXPECT_EQ(service.form.Label9.caption, cp1251("Выгружено: 200"));
}

TEST_F(RomDumpTest, WaitingShowsItsLabelAndOnlyTheAbortButton) {
  StartDump(10);
  std::set<std::string> whileWaiting;
  pump.OnPump([&](std::uint64_t rounds) {
    if (rounds == 3) whileWaiting = VisibleControls(service.form);
  });
  BitBtn10Click(service);
  EXPECT_TRUE(whileWaiting.contains("Label8") && whileWaiting.contains("BitBtn6"));
  EXPECT_FALSE(whileWaiting.contains("BitBtn10") || whileWaiting.contains("BitBtn1") ||
               whileWaiting.contains("BitBtn2"));
  EXPECT_EQ(service.form.Label8.caption,
            cp1251("Выгрузка файла дампа: ") + DumpFile().string());
}

TEST_F(RomDumpTest, AbortWhileWaitingCreatesNoFile) {
  pump.OnPump([&](std::uint64_t rounds) {
    if (rounds == 50) service.state.AbortFlag = 1;
  });
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kAborted});
  EXPECT_FALSE(std::filesystem::exists(DumpFile()));
  EXPECT_EQ(line.written(), kAckFrame);
  EXPECT_EQ(service.form.Label8.caption, cp1251("Жду начала выгрузки с терминала"));
  ExpectButtonsBack();
}

TEST_F(RomDumpTest, AbortDuringTheTransferKeepsTheBytesSoFar) {
  const auto image = StartDump(1000);
  pump.OnPump([&](std::uint64_t) {
    if (terminal.dump().sent() >= 400) service.state.AbortFlag = 1;
  });
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kAborted, kFinished}));
  const auto stored = ReadBytes(DumpFile());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->size(), 453u);  // the progress pump after 3 x 151 bytes saw the abort
  EXPECT_EQ(*stored, AsText(image).substr(0, stored->size()));
  EXPECT_EQ(service.form.Label9.caption, cp1251("Выгружено: 453"));
  const auto& sent = line.written();
  EXPECT_TRUE(std::equal(kAckFrame.begin(), kAckFrame.end(), sent.end() - 8));
  ExpectButtonsBack();
}

TEST_F(RomDumpTest, AFailedEchoEndsWithTheBytesSoFar) {
  const auto image = StartDump(100);
  FailingLine failing(line, 31);  // the '9' and 29 bytes are echoed, the 30th is not
  Service own(failing, pump, dialogs);
  BuildMainWindow(own, Options());
  BitBtn10Click(own);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Ошибка порта"), kFinished}));
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image).substr(0, 29));
  EXPECT_EQ(own.form.Label9.caption, cp1251("Выгружено: 29"));
}

TEST_F(RomDumpTest, MissingFolderStopsAfterTheStartByte) {
  std::filesystem::remove(folder.path() / "err_file");
  StartDump(10);
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{CannotCreate()});
  EXPECT_TRUE(line.written().empty());
  ExpectButtonsBack();
}

// A full disk: never "Завершено" over a file that did not get the bytes.
TEST_F(RomDumpTest, AFileThatCannotBeWrittenIsNotFinished) {
  std::filesystem::create_symlink("/dev/full", DumpFile());
  StartDump(300);
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{CannotCreate()});
  ExpectButtonsBack();
}

TEST_F(RomDumpTest, NoPortNoWait) {
  line.SetPresentPorts({});
  BitBtn10Click(service);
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
    if (rounds > 100000) service.state.AbortFlag = 1;  // a '9' that never comes fails, not hangs
  });
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kFinished});
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
}

TEST_F(RomDumpTest, AnEarlierAbortDoesNotStopTheDump) {
  const auto image = StartDump(20);
  BitBtn6Click(service);
  BitBtn10Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kFinished});
  EXPECT_EQ(ReadBytes(DumpFile()), AsText(image));
}

}  // namespace
}  // namespace lmk::test
