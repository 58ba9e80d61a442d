#include "dump_session.h"

#include <utility>

namespace lmk::sim {

namespace {
constexpr std::uint8_t kStartByte = '9';
}  // namespace

void DumpSession::Start(std::vector<std::uint8_t> image, std::uint32_t dueMs, ByteQueue& out,
                        const std::vector<std::uint8_t>& prelude) {
  image_ = std::move(image);
  next_ = 0;
  last_ = kStartByte;
  active_ = true;
  out.Push(prelude, dueMs);
  out.Push(std::span<const std::uint8_t>(&last_, 1), dueMs);
}

bool DumpSession::Echo(std::uint8_t byte, std::uint32_t nowMs, ByteQueue& out) {
  if (!active_) return false;
  if (byte != last_) {
    active_ = false;
    return false;
  }
  if (next_ >= image_.size()) {
    active_ = false;
    return true;
  }
  last_ = image_[next_++];
  out.Push(std::span<const std::uint8_t>(&last_, 1), nowMs);
  return true;
}

}  // namespace lmk::sim
