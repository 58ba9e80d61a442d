/*
 * Open checks a port against the present set and records why an absent one fails. Write hands
 * bytes to the terminal at the virtual time. ReadByte moves the clock to the next due byte, or by
 * a whole read timeout when nothing is due within it.
 */
#include "inprocess_line.h"

namespace lmk::test {

int InProcessLine::Open(int port, int baud) {
  lastPort_ = port;
  lastBaud_ = baud;
  // An absent port returns 3 without changing open_.
  if (!present_.contains(port)) {
    failure_ = absentFailure_;
    return 3;
  }
  failure_ = PortFailure::kNone;
  open_ = true;
  baud_ = baud;
  ++opens_;
  return 0;
}

bool InProcessLine::Write(std::span<const std::uint8_t> bytes) {
  if (!open_ || failWrites_) return false;
  written_.insert(written_.end(), bytes.begin(), bytes.end());
  terminal_.Receive(bytes, clock_.Now());
  return true;
}

bool InProcessLine::ReadByte(std::uint8_t& byte) {
  if (!open_) return false;
  ++reads_;
  const std::uint32_t timeout = ReadTimeoutMs(baud_);
  if (const auto due = terminal_.NextDue()) {
    const auto ahead = static_cast<std::int32_t>(*due - clock_.Now());
    // A due time already passed gives ahead ≤ 0, so the byte is taken without moving the clock;
    // with now 100, due 103 and timeout 50, the clock goes to 103.
    if (ahead <= static_cast<std::int32_t>(timeout)) {
      if (ahead > 0) clock_.Advance(static_cast<std::uint32_t>(ahead));
      return terminal_.TakeByte(clock_.Now(), byte);
    }
  }
  clock_.Advance(timeout);
  return false;
}

}  // namespace lmk::test
