/*
 * Holds outgoing bytes with their due times in a deque: Push stamps each byte of a span with one
 * time, and Take releases only the front byte once its time has come.
 */
#include "byte_queue.h"

namespace lmk::sim {

std::uint32_t ByteQueue::Push(std::span<const std::uint8_t> bytes, std::uint32_t dueMs) {
  for (const std::uint8_t b : bytes) bytes_.push_back({dueMs, b});
  return dueMs;
}

std::optional<std::uint32_t> ByteQueue::NextDue() const {
  if (bytes_.empty()) return std::nullopt;
  return bytes_.front().dueMs;
}

bool ByteQueue::Take(std::uint32_t nowMs, std::uint8_t& byte) {
  if (bytes_.empty() || !NotAfter(bytes_.front().dueMs, nowMs)) return false;
  byte = bytes_.front().byte;
  bytes_.pop_front();
  return true;
}

}  // namespace lmk::sim
