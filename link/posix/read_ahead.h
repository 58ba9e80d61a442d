#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lmk {

// Bytes the line has taken from the driver but not yet handed out: one read() takes all
// that is waiting, and the following one-byte reads are served from here.
class ReadAhead {
 public:
  static constexpr std::size_t kCapacity = 256;

  bool Take(std::uint8_t& byte) {
    if (next_ == end_) return false;
    byte = bytes_[next_++];
    return true;
  }
  // Where the next read() puts its bytes; only while empty.
  std::span<std::uint8_t> Room() { return bytes_; }
  void Filled(std::size_t count) {
    next_ = 0;
    end_ = count < kCapacity ? count : kCapacity;
  }
  void Clear() { next_ = end_ = 0; }

 private:
  std::array<std::uint8_t, kCapacity> bytes_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace lmk
