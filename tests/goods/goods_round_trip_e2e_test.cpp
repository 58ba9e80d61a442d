/*
 * Drives the real goods entries over a termios line against a separate simulator process. A
 * generated file of 1000 records is loaded with entry 0 and unloaded with entry 5, and both the
 * unloaded file and the simulator's dump must match it byte for byte. A second test aborts the
 * load through a pump that watches the progress label. It then checks the last bytes sent and how
 * many records reached the simulator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cp1251.h"
#include "file_bytes.h"
#include "goods_handlers.h"
#include "goods_operations.h"
#include "result_codes.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

constexpr int kRecords = 1000;

class NoEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(GoodsRecord&, EditorMode) override { return kOutcomeCancel; }
};

// The real line, remembering everything the program wrote.
class RecordingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;
  bool Write(std::span<const std::uint8_t> bytes) override {
    written.insert(written.end(), bytes.begin(), bytes.end());
    return TermiosLine::Write(bytes);
  }
  std::string written;
};

// Real time; presses "Прервать" once the load pass shows `abortAt`.
class AbortingPump : public SteadyPump {
 public:
  // Checked after each real pump, so the flag is set as soon as the load pass labels the chosen
  // record.
  void ProcessEvents() override {
    SteadyPump::ProcessEvents();
    if (service != nullptr && !abortAt.empty() && service->form.Label9.caption == abortAt) {
      service->session.AbortFlag = 1;
    }
  }
  Service* service = nullptr;
  std::string abortAt;
};

// Builds one 80-byte .tov line: mark 7, a barcode of five zeros and the code, the eight-digit
// code, a 40-byte name, the price i*137 zero-filled to ten, department 03 or 16, a tax field from
// i%5 and three zeros, then CRLF. For i=3 this gives code 00000003, price 0000000411, department
// 03 and taxes 3000.
std::string Record(int i) {
  const std::string n = std::to_string(i);
  std::string name = cp1251("Товар ") + n;
  name.resize(40, ' ');
  std::string price = std::to_string(i * 137);
  price.insert(0, 10 - price.size(), '0');
  const std::string code = std::string(8 - n.size(), '0') + n;
  return "7" + std::string(5, '0') + code + code + name + price + (i % 2 ? "03" : "16") +
         std::string(1, static_cast<char>('0' + i % 5)) + "000" + "\r\n";
}

class GoodsRoundTripTest : public ::testing::Test {
 protected:
  GoodsRoundTripTest() {
    std::filesystem::create_directories(folder.path() / "bd_tovar");
    std::string file;
    for (int i = 1; i <= kRecords; ++i) file += Record(i);
    std::ofstream(input, std::ios::binary) << file;
    service.state.WorkingFolder = folder.path();
    service.state.TableGroup = 10;
    pump.service = &service;
  }

  // ValueText carries the range text for unloading; after a good open the port is closed whatever
  // the entry returns, and a failed open gives kInternalError without running anything.
  ResultCode Run(int entry, const std::string& edit = "") {
    service.state.EntryIndex = entry;
    service.state.ValueText = edit;
    if (service.port.OpenPort(1, 115200) != 0) return kInternalError;
    service.session.AbortFlag = 0;
    const ResultCode result = RunGoodsEntry(service, goods, editor,
                                            GoodsEntries()[static_cast<std::size_t>(entry)].operation, kModeRun);
    service.port.ClosePort();
    return result;
  }

  // Members are initialised in declaration order: the folder exists before the paths and the line
  // use it, and the line, pump and dialogs exist before Service takes them.
  TempDir folder;
  std::filesystem::path input = folder.path() / "bd_tovar" / "in.tov";
  std::filesystem::path dump = folder.path() / "dump.tov";
  RecordingLine line{folder.path()};
  AbortingPump pump;
  ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  NoEditor editor;
  GoodsOperations goods;
};

TEST_F(GoodsRoundTripTest, LoadedFileUnloadsByteIdentical) {
  SimulatorProcess simulator(folder.path(), 1, {"--latency", "0", "--goods-dump", dump.string()});
  dialogs.ChooseNextFile(input);
  ASSERT_EQ(Run(0), kOk);
  const auto output = folder.path() / "bd_tovar" / "out.tov";
  dialogs.ChooseNextFile(output);
  // A range past the end of the terminal's base still ends with kOk and exactly one end-of-file
  // message.
  ASSERT_EQ(Run(5, "1-60000"), kOk);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Достигнут конец файла БД в ЛМК")}));
  const std::string loaded = FileBytes(input);
  EXPECT_EQ(FileBytes(output).size(), loaded.size());
  EXPECT_TRUE(FileBytes(output) == loaded);
  simulator.Stop();
  EXPECT_TRUE(FileBytes(dump) == loaded);
}

TEST_F(GoodsRoundTripTest, AbortHalfWayLeavesTheAckAndNoEndOfLoad) {
  SimulatorProcess simulator(folder.path(), 1, {"--latency", "0", "--goods-dump", dump.string()});
  pump.abortAt = cp1251("Запись номер 499");
  dialogs.ChooseNextFile(input);
  ASSERT_EQ(Run(0), kAborted);
  const std::string ack{'\x02', '\x08', '0', '0', '0', '\x06', '\x03', '\xC0'};
  ASSERT_GE(line.written.size(), ack.size());
  EXPECT_EQ(line.written.substr(line.written.size() - ack.size()), ack);
  // Going by the test's name, no end-of-load record may follow the abort; this looks for that name
  // text anywhere in the bytes written.
  EXPECT_EQ(line.written.find(cp1251("Наименование001").str()), std::string::npos);
  simulator.Stop();
  // Each dumped line is 80 bytes; the abort is only seen once the label shows record 499, so a few
  // more records may have been stored.
  const auto stored = FileBytes(dump).size() / 80;
  EXPECT_GE(stored, 499u);
  EXPECT_LT(stored, 510u);
}

}  // namespace
}  // namespace lmk::test
