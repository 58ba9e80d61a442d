#pragma once

#include "serial_line.h"

namespace lmk::test {

// For tests where no exchange happens: the service only needs some line. Every open fails.
class NoLine : public SerialLine {
 public:
  int Open(int, int) override { return 3; }
  void Close() override {}
  bool IsOpen() const override { return false; }
  void PurgeTransmit() override {}
  bool Write(std::span<const std::uint8_t>) override { return false; }
  bool ReadByte(std::uint8_t&) override { return false; }
};

}  // namespace lmk::test
