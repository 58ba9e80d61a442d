#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "serial_line.h"
#include "virtual_clock.h"

namespace lmk::fuzz {

// A terminal that takes everything: each write is answered by the ACK status frame. The
// requests written are kept to be checked.
class AckLine : public SerialLine {
 public:
  explicit AckLine(VirtualClock& clock) : clock_(clock) {}

  int Open(int, int) override {
    open_ = true;
    return 0;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    written.insert(written.end(), bytes.begin(), bytes.end());
    // The first record of a load goes out in pieces: each frame is answered once whole.
    while (answered_ + 1 < written.size() && answered_ + written[answered_ + 1] <= written.size()) {
      const std::size_t length = written[answered_ + 1];
      answered_ += length == 0 ? written.size() : length;
      static constexpr std::uint8_t kAckFrame[] = {0x02, 0x08, '0', '0', '0', 0x06, 0x03, 0xC0};
      pending_.insert(pending_.end(), std::begin(kAckFrame), std::end(kAckFrame));
    }
    return true;
  }
  bool ReadByte(std::uint8_t& byte) override {
    if (pending_.empty()) {
      clock_.Advance(50);
      return false;
    }
    byte = pending_.front();
    pending_.pop_front();
    return true;
  }

  std::vector<std::uint8_t> written;

 private:
  VirtualClock& clock_;
  std::deque<std::uint8_t> pending_;
  std::size_t answered_ = 0;
  bool open_ = false;
};

// The requests in `written`, each STX .. check byte by its own length byte.
inline std::vector<std::span<const std::uint8_t>> WrittenFrames(const std::vector<std::uint8_t>& written) {
  std::vector<std::span<const std::uint8_t>> frames;
  std::size_t at = 0;
  while (at + 1 < written.size()) {
    const std::size_t length = written[at + 1];
    if (written[at] != 0x02 || length < 4 || at + length > written.size()) {
      frames.push_back({});  // not a frame: the caller fails on it
      return frames;
    }
    frames.push_back(std::span(written).subspan(at, length));
    at += length;
  }
  return frames;
}

}  // namespace lmk::fuzz
