#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "cp1251.h"
#include "goods_operations.h"
#include "goods_only_operations.h"
#include "goods_scripts.h"
#include "handlers.h"
#include "result_messages.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "table_handlers.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

constexpr int kRecords = 300;
constexpr int k57600 = 6;  // its place in the list `speed`

// The real line; counts the reads that found nothing once the terminal is gone, and the
// load records that went out.
class CountingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;
  bool ReadByte(std::uint8_t& byte) override {
    const bool got = TermiosLine::ReadByte(byte);
    if (!got && gone) ++silentReadsAfterKill;
    return got;
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    const bool written = TermiosLine::Write(bytes);
    if (written && bytes.size() > 3 && bytes[0] == 0x02 && bytes[2] == '2' && bytes[3] == '5') ++loadFrames;
    return written;
  }
  bool gone = false;
  int silentReadsAfterKill = 0;
  int loadFrames = 0;
};

// Real time; kills the simulator process the first time the window shows `label8Prefix`
// and `label9`.
class KillingPump : public SteadyPump {
 public:
  void ProcessEvents() override {
    SteadyPump::ProcessEvents();
    if (victim <= 0 || service == nullptr || line == nullptr || line->gone) return;
    const auto& form = service->form;
    if (form.Label8.caption.starts_with(label8Prefix) && form.Label9.caption == label9) {
      ::kill(victim, SIGKILL);
      line->gone = true;
    }
  }
  pid_t victim = -1;
  Service* service = nullptr;
  CountingLine* line = nullptr;
  std::string label8Prefix;
  std::string label9;
};

std::string Records(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += TovRecord(Image(std::to_string(i)));
  return bytes;
}

// The window against the simulator process over a pseudo-terminal at 57600 baud, where a
// silent read lasts 20 ms: a wait that runs out takes about a second.
class GoodsLineLostTest : public ::testing::Test {
 protected:
  GoodsLineLostTest() {
    std::filesystem::create_directories(folder.path() / "bd_tovar");
    WriteBytes(goodsFile, Records(kRecords));
    pump.service = &service;
    pump.line = &line;
  }

  void Connect(int entry, const std::string& edit) {
    BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
    FormCreate(service);
    speedChange(service, k57600);
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    ASSERT_EQ(service.session.RegisterModel, 250);
    typ_zagChange(service, operations, 9);
    ts_nom_kkmChange(service, operations, entry);
    if (!edit.empty()) Edit1Change(service, edit);
    dialogs.Clear();
  }

  void RunKilledAt(SimulatorProcess& simulator, const std::string& label8Prefix, int record) {
    pump.victim = simulator.pid();
    pump.label8Prefix = label8Prefix;
    pump.label9 = cp1251("Запись номер ").str() + std::to_string(record);
    const auto visibleBefore = VisibleControls(service.form);
    BitBtn5Click(service, operations);
    EXPECT_TRUE(line.gone);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(kNoAnswer)});
    EXPECT_FALSE(line.IsOpen());
    EXPECT_EQ(VisibleControls(service.form), visibleBefore);
  }

  TempDir folder;
  std::filesystem::path goodsFile = folder.path() / "bd_tovar" / "goods.tov";
  CountingLine line{folder.path()};
  KillingPump pump;
  ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  ScriptedEditor editor;
  GoodsOperations goods;
  GoodsOnlyOperations operations{goods, editor};
};

TEST_F(GoodsLineLostTest, LoadStopsWithNoAnswerWhenTheTerminalDiesHalfWay) {
  SimulatorProcess simulator(folder.path(), 1, {"--latency", "0"});
  Connect(0, "");
  dialogs.ChooseNextFile(goodsFile);
  RunKilledAt(simulator, cp1251("Загрузка данных из "), 151);
  // The record in flight had its confirmation's 50 tries, one of which may wait for a
  // check byte 12 reads long; nothing after it waits at all.
  EXPECT_LE(line.silentReadsAfterKill, 50 + 12);
  EXPECT_LE(line.loadFrames, 152);
}

TEST_F(GoodsLineLostTest, UnloadKeepsTheWholeRecordsThatCameBeforeTheTerminalDied) {
  SimulatorProcess simulator(folder.path(), 1, {"--latency", "0", "--goods-preload", goodsFile.string()});
  Connect(5, "1-300");
  const auto output = folder.path() / "bd_tovar" / "out.tov";
  dialogs.ChooseNextFile(output);
  RunKilledAt(simulator, cp1251("Выгрузка в файл "), 150);
  // The read in flight had the 30 tries of its answer's first phase.
  EXPECT_LE(line.silentReadsAfterKill, 30 + 12);
  const auto bytes = ReadBytes(output);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size() % 80, 0u);
  EXPECT_GE(bytes->size() / 80, 149u);
  EXPECT_LE(bytes->size() / 80, 150u);
  EXPECT_TRUE(*bytes == Records(kRecords).substr(0, bytes->size()));
}

}  // namespace
}  // namespace lmk::test
