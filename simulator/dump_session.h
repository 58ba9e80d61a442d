#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "byte_queue.h"

namespace lmk::sim {

// The raw ROM dump: '9', then the image byte by byte, each one only after the program
// has echoed the one before; silence after the last. A byte that is not the echo ends the
// dump (the program has stopped it) and is left to the frame reader.
class DumpSession {
 public:
  // Sends the '9' at `dueMs`; `prelude` goes out before it, as stray bytes a terminal may
  // send first.
  void Start(std::vector<std::uint8_t> image, std::uint32_t dueMs, ByteQueue& out,
             const std::vector<std::uint8_t>& prelude = {});
  // As the operator does it in the demo: the '9' goes out once the program has been quiet
  // for `quietMs` (counted from `nowMs` at first), and again after each finished or
  // interrupted dump, so that it waits on the line for "Начать".
  void Arm(std::vector<std::uint8_t> image, std::uint32_t nowMs, std::uint32_t quietMs);

  // True when `byte` was the echo the dump waited for.
  bool Echo(std::uint8_t byte, std::uint32_t nowMs, ByteQueue& out);
  // When an armed '9' is due, and taking it.
  std::optional<std::uint32_t> StartDue() const { return startDue_; }
  bool TakeStart(std::uint32_t nowMs, std::uint8_t& byte);

  bool active() const { return active_; }
  // Image bytes sent so far.
  std::size_t sent() const { return next_; }

 private:
  void Begin();

  std::vector<std::uint8_t> image_;
  std::size_t next_ = 0;
  std::uint8_t last_ = 0;
  bool active_ = false;
  std::optional<std::uint32_t> quietMs_;  // set when armed
  std::optional<std::uint32_t> startDue_;
};

}  // namespace lmk::sim
