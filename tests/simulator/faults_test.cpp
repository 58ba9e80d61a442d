/*
 * Exercises the switches in the terminal's faults() against the clean identification exchange that
 * SetUp records. That reply is 68 bytes: the 8-byte ACK status frame followed by a 60-byte answer
 * frame. One-shot switches must change a single reply and leave the next one equal to the clean
 * reply. silent lasts until it is switched off, and delayMs applies to every reply. Due times come
 * from the fixture's virtual clock through Exchange.
 */
#include <string>

#include "terminal_fixture.h"

namespace lmk::test {
namespace {

using sim::FrameFault;

Bytes Join(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

Bytes Head(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

class FaultTest : public TerminalTest {
 protected:
  void SetUp() override {
    cleanReply_ = ReplyTo(kIdentify);
    ASSERT_EQ(cleanReply_.size(), 68u);
    // The answer frame starts right after the 8-byte status frame, so answer_ holds the remaining
    // 60 bytes.
    answer_ = Bytes(cleanReply_.begin() + 8, cleanReply_.end());
  }

  // One-shot faults leave the exchange after them clean.
  void ExpectCleanNextReply() { EXPECT_EQ(ReplyTo(kIdentify), cleanReply_); }

  Bytes cleanReply_;
  Bytes answer_;
};

TEST_F(FaultTest, SilentTerminalAnswersNothingUntilSwitchedOff) {
  Bytes badCheck = kIdentify;
  badCheck.back() ^= 0x01;
  terminal_.faults().silent = true;
  EXPECT_TRUE(ReplyTo(kIdentify).empty());
  EXPECT_TRUE(ReplyTo(badCheck).empty());
  // Silence only suppresses replies: both requests, including the one with the flipped check byte,
  // are still recorded.
  EXPECT_EQ(terminal_.requests().size(), 2u);
  terminal_.faults().silent = false;
  ExpectCleanNextReply();
}

TEST_F(FaultTest, DelayMovesEveryReply) {
  terminal_.faults().delayMs = 500;
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t sent = now_;
    const auto timed = Exchange(kIdentify);
    ASSERT_EQ(timed.size(), 68u);
    EXPECT_EQ(timed.front().dueMs, sent + 500 + 3);
    // Byte 8 is the answer's first byte. The offsets 3 and 15 are the same as in an undelayed
    // reply; only the 500 is added.
    EXPECT_EQ(timed[8].dueMs, sent + 500 + 3 + 15);
  }
}

TEST_F(FaultTest, RefusalReplacesTheNextReplyOnly) {
  for (const char status : {'\x15', '\x18', 'B', 'F'}) {
    terminal_.faults().refuseNext = static_cast<std::uint8_t>(status);
    EXPECT_EQ(ReplyTo(kIdentify), Frame(std::string("000") + status));
    ExpectCleanNextReply();
  }
}

TEST_F(FaultTest, CorruptCheckByteHitsTheFrameItAimsAt) {
  terminal_.faults().nextFrame = FrameFault::CorruptCheckByte();
  Bytes reply = ReplyTo(kIdentify);
  EXPECT_NE(reply[7], 0xC0);
  reply[7] = 0xC0;
  EXPECT_EQ(reply, cleanReply_);

  terminal_.faults().nextAnswer = FrameFault::CorruptCheckByte();
  reply = ReplyTo(kIdentify);
  EXPECT_NE(reply.back(), cleanReply_.back());
  reply.back() = cleanReply_.back();
  EXPECT_EQ(reply, cleanReply_);
  ExpectCleanNextReply();
}

TEST_F(FaultTest, NoiseAndStrayStxComeBeforeTheFrame) {
  terminal_.faults().nextFrame = FrameFault::Noise({0x55, 0x00, 0xAA});
  EXPECT_EQ(ReplyTo(kIdentify), Join({0x55, 0x00, 0xAA}, cleanReply_));

  terminal_.faults().nextFrame = FrameFault::StrayStx();
  EXPECT_EQ(ReplyTo(kIdentify), Join(Head(kAckFrame, 4), cleanReply_));

  terminal_.faults().nextAnswer = FrameFault::StrayStx();
  // A stray STX in the answer sends the answer's first 30 bytes, then the whole answer again from
  // its start.
  EXPECT_EQ(ReplyTo(kIdentify), Join(Join(kAckFrame, Head(answer_, 30)), answer_));
  ExpectCleanNextReply();
}

TEST_F(FaultTest, SplitFrameComesInPiecesWithPauses) {
  terminal_.faults().nextAnswer = FrameFault::Split(3, 40);
  const std::uint32_t sent = now_;
  const auto timed = Exchange(kIdentify);
  ASSERT_EQ(BytesOf(timed), cleanReply_);
  const std::uint32_t answerDue = sent + 3 + 15;
  for (std::size_t i = 0; i < 60; ++i) {
    // The 60-byte answer goes out as three 20-byte pieces, each 40 ms after the previous one. Byte
    // 25 of the answer is due at answerDue + 40, and byte 45 at answerDue + 80.
    EXPECT_EQ(timed[8 + i].dueMs, answerDue + 40 * (i / 20)) << i;
  }
  ExpectCleanNextReply();
}

TEST_F(FaultTest, AnswerDataIsReplacedFromPositionFive) {
  terminal_.faults().nextAnswerData = "2A0";
  terminal_.faults().refuseNext = 'B';
  EXPECT_EQ(ReplyTo(kIdentify), Frame("000B"));  // a status-only reply leaves it waiting
  // The data waited through the refusal and now shapes the next answer, which becomes
  // Frame("0102A0") instead of the full identification answer.
  EXPECT_EQ(ReplyTo(kIdentify), Join(kAckFrame, Frame("0102A0")));
  ExpectCleanNextReply();
}

TEST_F(FaultTest, StatusOrAnswerCanBeLeftOut) {
  terminal_.faults().dropNextStatus = true;
  const std::uint32_t sent = now_;
  const auto timed = Exchange(kIdentify);
  EXPECT_EQ(BytesOf(timed), answer_);
  // With the status frame dropped, the answer's first byte is due when the status frame's would
  // have been.
  EXPECT_EQ(timed.front().dueMs, sent + 3);

  terminal_.faults().dropNextAnswer = true;
  EXPECT_EQ(ReplyTo(Frame("990")), Frame("000\x18"));  // nothing to leave out there
  // The drop waited through the CAN-only reply and now removes the identification answer, leaving
  // just the ACK frame.
  EXPECT_EQ(ReplyTo(kIdentify), kAckFrame);
  ExpectCleanNextReply();
}

}  // namespace
}  // namespace lmk::test
