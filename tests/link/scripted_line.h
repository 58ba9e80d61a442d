#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "serial_line.h"
#include "virtual_clock.h"

namespace lmk::test {

// A line that plays back a fixed script: each read takes the next entry, a byte or a
// silent read that costs the read timeout on the virtual clock. Past the script: silence.
class ScriptedLine : public SerialLine {
 public:
  explicit ScriptedLine(VirtualClock& clock) : clock_(clock) {}

  int Open(int, int baud) override {
    baud_ = baud;
    open_ = true;
    return 0;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    written.insert(written.end(), bytes.begin(), bytes.end());
    return true;
  }
  void ExpectBytes(std::size_t count) override { expected_ = count; }
  bool ReadByte(std::uint8_t& byte) override {
    ++reads;
    announced.push_back(std::exchange(expected_, 1));
    std::optional<std::uint8_t> next;
    if (!script.empty()) {
      next = script.front();
      script.pop_front();
    }
    if (!next) {
      clock_.Advance(ReadTimeoutMs(baud_));
      return false;
    }
    byte = *next;
    return true;
  }

  void Add(const std::vector<std::uint8_t>& bytes) { script.insert(script.end(), bytes.begin(), bytes.end()); }
  void AddSilence(int reads_ = 1) { script.insert(script.end(), static_cast<std::size_t>(reads_), std::nullopt); }

  std::deque<std::optional<std::uint8_t>> script;
  std::vector<std::uint8_t> written;
  int reads = 0;
  // For each read, the bytes it was told were coming back to back (1: nothing told).
  std::vector<std::size_t> announced;

 private:
  std::size_t expected_ = 1;
  VirtualClock& clock_;
  int baud_ = 9600;
  bool open_ = false;
};

}  // namespace lmk::test
