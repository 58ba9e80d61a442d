#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cp1251.h"
#include "file_bytes.h"
#include "goods_scripts.h"
#include "inprocess_line.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"
#include "terminal.h"
#include "virtual_clock.h"

namespace lmk::test {

// A line that remembers the size of every write, over the in-process terminal.
class PieceLine : public SerialLine {
 public:
  explicit PieceLine(InProcessLine& inner) : inner_(inner) {}
  int Open(int port, int baud) override { return inner_.Open(port, baud); }
  void Close() override { inner_.Close(); }
  bool IsOpen() const override { return inner_.IsOpen(); }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    pieces.push_back(bytes.size());
    return inner_.Write(bytes);
  }
  bool ReadByte(std::uint8_t& byte) override { return inner_.ReadByte(byte); }

  std::vector<std::size_t> pieces;

 private:
  InProcessLine& inner_;
};

inline std::vector<std::uint8_t> Frame(const std::string& body) {
  std::vector<std::uint8_t> frame(body.begin(), body.end());
  std::uint8_t lrc = 0xFF;
  for (const auto byte : frame) lrc ^= byte;
  frame.push_back(lrc);
  return frame;
}

// A request of the program from its command and data: STX, length, command, '0', data,
// ETX, check byte.
inline std::vector<std::uint8_t> Request(const std::string& command, const std::string& data) {
  const auto length = static_cast<char>(data.size() + 7);
  return Frame(std::string("\x02") + length + command + "0" + data + "\x03");
}

inline const std::vector<std::uint8_t> kAckFrame{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};

// The in-process terminal on the virtual clock, a line to it, scripted dialogs and a working
// folder with bd_tovar.
class GoodsTerminalTest : public ::testing::Test {
 protected:
  GoodsTerminalTest() { std::filesystem::create_directories(folder.path() / "bd_tovar"); }

  std::filesystem::path GoodsFile(const std::string& name, const std::string& bytes) {
    const auto path = folder.path() / "bd_tovar" / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The commands of the frames the terminal received, status frames as "00".
  std::vector<std::string> Commands() const {
    std::vector<std::string> commands;
    for (const auto& frame : terminal.requests()) {
      commands.emplace_back(frame.begin() + 2, frame.begin() + 4);
    }
    return commands;
  }

  int CountOf(const std::string& command) const {
    int n = 0;
    for (const auto& c : Commands()) n += c == command;
    return n;
  }

  void Fill(int count) {
    for (int i = 1; i <= count; ++i) terminal.state().goods.Store(Image(std::to_string(i)));
  }

  sim::GoodsBase& base() { return terminal.state().goods; }

  TempDir folder;
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  InProcessLine inner{terminal, clock};
  PieceLine line{inner};
  ScriptedDialogs dialogs;
};

// Test names from the `name` of a table's cases.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

inline const std::string kDone = cp1251("Успешно выполнено");

}  // namespace lmk::test
