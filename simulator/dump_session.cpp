/*
 * Runs the ROM dump as a byte-by-byte echo exchange. Start or TakeStart begins it with '9', and
 * Echo sends the next image byte each time the program echoes the last one. An unexpected byte
 * ends the dump and, when the session is armed, schedules the '9' again.
 */
#include "dump_session.h"

#include <utility>

namespace lmk::sim {

namespace {
constexpr std::uint8_t kStartByte = '9';
}  // namespace

void DumpSession::Begin() {
  next_ = 0;
  // The first echo expected is the echo of the '9' itself.
  last_ = kStartByte;
  active_ = true;
}

void DumpSession::Start(std::vector<std::uint8_t> image, std::uint32_t dueMs, ByteQueue& out,
                        const std::vector<std::uint8_t>& prelude) {
  image_ = std::move(image);
  quietMs_.reset();
  startDue_.reset();
  Begin();
  out.Push(prelude, dueMs);
  out.Push(std::span<const std::uint8_t>(&last_, 1), dueMs);
}

void DumpSession::Arm(std::vector<std::uint8_t> image, std::uint32_t nowMs, std::uint32_t quietMs) {
  image_ = std::move(image);
  active_ = false;
  quietMs_ = quietMs;
  startDue_ = nowMs + quietMs;
}

bool DumpSession::Echo(std::uint8_t byte, std::uint32_t nowMs, ByteQueue& out) {
  if (active_ && byte == last_) {
    // The echo of the last image byte ends the dump, and nothing more is sent.
    if (next_ >= image_.size()) {
      active_ = false;
      return true;
    }
    last_ = image_[next_++];
    out.Push(std::span<const std::uint8_t>(&last_, 1), nowMs);
    return true;
  }
  // The program is talking: a '9' sent now would be lost among its frames.
  active_ = false;
  if (quietMs_) startDue_ = nowMs + *quietMs_;
  return false;
}

bool DumpSession::TakeStart(std::uint32_t nowMs, std::uint8_t& byte) {
  // The caller sends the returned '9'; the session then waits for its echo.
  if (!startDue_ || !NotAfter(*startDue_, nowMs)) return false;
  startDue_.reset();
  Begin();
  byte = last_;
  return true;
}

}  // namespace lmk::sim
