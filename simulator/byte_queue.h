#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

namespace lmk::sim {

// True when time `a` is not after `b` on a millisecond counter that wraps around.
inline bool NotAfter(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b) <= 0;
}

// Outgoing bytes stamped with the time each is due. They leave in the order they were
// queued: a byte waits for the ones ahead of it even if its own time has come.
class ByteQueue {
 public:
  // Queues `bytes`, all due at `dueMs`; returns `dueMs`.
  std::uint32_t Push(std::span<const std::uint8_t> bytes, std::uint32_t dueMs);
  std::optional<std::uint32_t> NextDue() const;
  bool Take(std::uint32_t nowMs, std::uint8_t& byte);
  void Clear() { bytes_.clear(); }

 private:
  struct Stamped {
    std::uint32_t dueMs;
    std::uint8_t byte;
  };
  std::deque<Stamped> bytes_;
};

}  // namespace lmk::sim
