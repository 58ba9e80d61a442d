#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs.h"
#include "event_pump.h"
#include "result_codes.h"
#include "serial_line.h"
#include "virtual_clock.h"

namespace lmk::fuzz {

// A broken invariant stops the run where the fuzzer can see it.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// The window's events during a fuzz run: nothing happens in a pause but time, so each round
// leaps a second and every PumpWait ends after its first two rounds. The waits still count
// every try; only the pauses between tries cost nothing.
class LeapPump : public EventPump {
 public:
  explicit LeapPump(VirtualClock& clock) : clock_(clock) {}
  void ProcessEvents() override { clock_.Advance(kLeapMs); }
  std::uint32_t TickMs() override { return clock_.Now(); }

 private:
  static constexpr std::uint32_t kLeapMs = 1000;  // more than the longest pause
  VirtualClock& clock_;
};

// The terminal's side played from the input: each read takes the next byte; past the end
// every read is silent and costs the read timeout on the virtual clock.
class FuzzLine : public SerialLine {
 public:
  FuzzLine(VirtualClock& clock, std::span<const std::uint8_t> bytes) : clock_(clock), bytes_(bytes) {}

  int Open(int, int baud) override {
    timeoutMs_ = ReadTimeoutMs(baud);
    open_ = true;
    return 0;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    return true;
  }
  bool ReadByte(std::uint8_t& byte) override {
    if (next_ < bytes_.size()) {
      byte = bytes_[next_++];
      return true;
    }
    clock_.Advance(timeoutMs_);
    return false;
  }
  bool Exhausted() const { return next_ == bytes_.size(); }

  std::size_t written = 0;

 private:
  VirtualClock& clock_;
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::uint32_t timeoutMs_ = 0;
  bool open_ = false;
};

// Answers every question Yes, offers no file, counts the messages.
class YesDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool Ask(const std::string&, const std::string&) override { return true; }
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest&) override {
    return std::nullopt;
  }

  std::vector<std::string> messages;
};

inline bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Every code a long operation may end with.
inline bool IsKnownResult(ResultCode code) {
  const int value = static_cast<int>(code);
  return value >= static_cast<int>(kOk) && value <= static_cast<int>(kAbortedGoodsFull);
}

}  // namespace lmk::fuzz
