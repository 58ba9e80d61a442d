#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "byte_queue.h"

namespace lmk::sim {

// The raw ROM dump: '9', then the image byte by byte, each one only after the program
// has echoed the one before; silence after the last. A byte that is not the echo ends the
// dump (the program has stopped it) and is left to the frame reader.
class DumpSession {
 public:
  // `prelude` goes out before the '9', as stray bytes a terminal may send first.
  void Start(std::vector<std::uint8_t> image, std::uint32_t dueMs, ByteQueue& out,
             const std::vector<std::uint8_t>& prelude = {});
  // True when `byte` was the echo the dump waited for.
  bool Echo(std::uint8_t byte, std::uint32_t nowMs, ByteQueue& out);

  bool active() const { return active_; }
  // Image bytes sent so far.
  std::size_t sent() const { return next_; }

 private:
  std::vector<std::uint8_t> image_;
  std::size_t next_ = 0;
  std::uint8_t last_ = 0;
  bool active_ = false;
};

}  // namespace lmk::sim
