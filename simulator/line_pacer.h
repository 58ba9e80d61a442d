#pragma once

#include <cstdint>

#include "byte_queue.h"

namespace lmk::sim {

// When each byte of a paced line (10 bits a byte) has gone through, on the millisecond
// stamps of the terminal.
class LinePacer {
 public:
  void Pace(int baud) { microsPerByte_ = baud > 0 ? static_cast<std::uint32_t>(10'000'000 / baud) : 0; }
  bool paced() const { return microsPerByte_ > 0; }

  // A byte handed over at `nowMs` is through once the bytes before it are.
  std::uint32_t Through(std::uint32_t nowMs) {
    if (!paced()) return nowMs;
    if (!NotAfter(nowMs, freeMs_)) {  // idle since before now
      freeMs_ = nowMs;
      freeMicros_ = 0;
    }
    freeMicros_ += microsPerByte_;
    freeMs_ += freeMicros_ / 1000;
    freeMicros_ %= 1000;
    return freeMs_;
  }

 private:
  std::uint32_t microsPerByte_ = 0;
  std::uint32_t freeMs_ = 0;
  std::uint32_t freeMicros_ = 0;
};

}  // namespace lmk::sim
