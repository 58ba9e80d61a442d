#include "byte_queue.h"

namespace lmk::sim {

std::uint32_t ByteQueue::Push(std::span<const std::uint8_t> bytes, std::uint32_t dueMs) {
  for (const std::uint8_t b : bytes) bytes_.push_back({dueMs, b});
  return dueMs;
}

std::optional<std::uint32_t> ByteQueue::NextDue() const {
  if (bytes_.empty()) return std::nullopt;
  const std::uint32_t due = bytes_.front().dueMs;
  return microsPerByte_ > 0 && NotAfter(due, lineFreeMs_) ? lineFreeMs_ : due;
}

bool ByteQueue::Take(std::uint32_t nowMs, std::uint8_t& byte) {
  if (bytes_.empty() || !NotAfter(bytes_.front().dueMs, nowMs)) return false;
  if (microsPerByte_ > 0) {
    if (!NotAfter(lineFreeMs_, nowMs)) return false;
    if (!NotAfter(bytes_.front().dueMs, lineFreeMs_)) {
      lineFreeMs_ = bytes_.front().dueMs;  // the line was idle: the byte starts when due
      lineFreeMicros_ = 0;
    }
    lineFreeMicros_ += microsPerByte_;
    lineFreeMs_ += lineFreeMicros_ / 1000;
    lineFreeMicros_ %= 1000;
  }
  byte = bytes_.front().byte;
  bytes_.pop_front();
  return true;
}

}  // namespace lmk::sim
