#pragma once

#include "serial_line.h"

namespace lmk::test {

// For window tests that exchange no frame: every port opens and takes what is written,
// and nothing ever comes back.
class IdleLine : public SerialLine {
 public:
  int Open(int, int) override {
    open_ = true;
    return 0;
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t>) override { return open_; }
  bool ReadByte(std::uint8_t&) override { return false; }

 private:
  bool open_ = false;
};

}  // namespace lmk::test
