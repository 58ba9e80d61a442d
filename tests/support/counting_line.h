#pragma once

#include <cstdint>
#include <span>

#include "termios_line.h"

namespace lmk::test {

// The real line, counting the bytes that cross it both ways: what a paced line's wire
// time is worked out from.
class CountingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;

  bool Write(std::span<const std::uint8_t> bytes) override {
    const bool written = TermiosLine::Write(bytes);
    if (written) bytes_ += bytes.size();
    return written;
  }
  bool ReadByte(std::uint8_t& byte) override {
    const bool read = TermiosLine::ReadByte(byte);
    if (read) ++bytes_;
    return read;
  }

  std::uint64_t bytes() const { return bytes_; }
  // Seconds the counted bytes take on a line at `baud`: 10 bits each.
  double WireSeconds(int baud) const { return static_cast<double>(bytes_) * 10 / baud; }

 private:
  std::uint64_t bytes_ = 0;
};

}  // namespace lmk::test
