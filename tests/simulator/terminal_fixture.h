#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "check_byte.h"
#include "terminal.h"

namespace lmk::test {

using sim::Bytes;

// A frame with its length and check byte worked out here, apart from the simulator's codec.
// `lengthError` is added to the length byte.
inline Bytes Frame(std::string_view commandAndData, int lengthError = 0) {
  Bytes frame{0x02, 0};
  for (const char c : commandAndData) frame.push_back(static_cast<std::uint8_t>(c));
  frame.push_back(0x03);
  frame[1] = static_cast<std::uint8_t>(static_cast<int>(frame.size()) + 1 + lengthError);
  return WithCheckByte(frame);
}

// The identification request with the default password 00001234.
inline const Bytes kIdentify{0x02, 0x0F, '0', '1', '0', '0',  '0', '0',
                             '0',  '1',  '2', '3', '4', 0x03, 0xC4};
inline const Bytes kAckFrame{0x02, 0x08, '0', '0', '0', 0x06, 0x03, 0xC0};
inline const Bytes kCanFrame = Frame("000\x18");
// The reply to a write: taken (ACK), then carried out (ACK).
inline const Bytes kDoneFrames = [] {
  Bytes both = kAckFrame;
  both.insert(both.end(), kAckFrame.begin(), kAckFrame.end());
  return both;
}();

// The reply to a read: the ACK status frame, then the answer frame.
inline Bytes AckThen(std::string_view answerCommandAndData) {
  Bytes reply = kAckFrame;
  const Bytes answer = Frame(answerCommandAndData);
  reply.insert(reply.end(), answer.begin(), answer.end());
  return reply;
}

struct TimedByte {
  std::uint32_t dueMs;
  std::uint8_t byte;
};

// The terminal on a virtual clock that starts at kStart.
class TerminalTest : public testing::Test {
 protected:
  static constexpr std::uint32_t kStart = 1000;

  // Sends `request` now and collects every reply byte, moving the clock to each due time.
  std::vector<TimedByte> Exchange(const Bytes& request) {
    terminal_.Receive(request, now_);
    std::vector<TimedByte> reply;
    while (const auto due = terminal_.NextDue()) {
      if (static_cast<std::int32_t>(*due - now_) > 0) now_ = *due;
      std::uint8_t b = 0;
      EXPECT_TRUE(terminal_.TakeByte(now_, b));
      reply.push_back({now_, b});
    }
    return reply;
  }

  Bytes ReplyTo(const Bytes& request) { return BytesOf(Exchange(request)); }

  static Bytes BytesOf(const std::vector<TimedByte>& timed) {
    Bytes out;
    for (const auto& t : timed) out.push_back(t.byte);
    return out;
  }

  sim::Terminal terminal_;
  std::uint32_t now_ = kStart;
};

}  // namespace lmk::test
