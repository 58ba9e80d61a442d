/*
 * Tests Link::ReceiveFrame against the scripted line of ScriptedLinkTest: each test queues bytes
 * and silent reads, then checks the receipt, the frame left in LastFrame, where ReceivePosition
 * stands and what the line's reads saw. State carries over between calls: a partly collected frame
 * keeps its position, and bytes a call leaves in the script are read by the next one.
 */
#include "link_fixture.h"

namespace lmk::test {
namespace {

using ReceiveFrameTest = ScriptedLinkTest;

// Joins the parts in order into one script, so noise and a frame can be queued together; an empty
// list gives no bytes.
Bytes Frame(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(ReceiveFrameTest, NoiseBeforeTheStxIsIgnored) {
  line.Add(Frame({{0x41, 0x03, 0xFF, 0x00}, StatusFrame(kAck)}));
  // The leading bytes are skipped until the STX, and after a ready frame the position is back at
  // kReceiveIdle.
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kReady);
  EXPECT_EQ(Bytes(link.LastFrame().begin(), link.LastFrame().end()), StatusFrame(kAck));
  EXPECT_EQ(link.ReceivePosition(), kReceiveIdle);
}

TEST_F(ReceiveFrameTest, AnStxInMidFrameStartsAgain) {
  const Bytes answer = TerminalFrame("12", {'0', '0', '1', 'x'});
  // The first piece opens with kStx but is cut short; the second STX restarts collection, so
  // LastFrame holds only the answer.
  line.Add(Frame({{kStx, 0x20, '1', '2', '0'}, answer}));
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kReady);
  EXPECT_EQ(Bytes(link.LastFrame().begin(), link.LastFrame().end()), answer);
}

TEST_F(ReceiveFrameTest, AFrameCollectedOverSeveralCalls) {
  const Bytes status = StatusFrame(kAck);
  // Four bytes, one silent read, then the rest: the first call returns kNothing and keeps position
  // 4, and the second call goes on from there.
  line.Add(Bytes(status.begin(), status.begin() + 4));
  line.AddSilence();
  line.Add(Bytes(status.begin() + 4, status.end()));
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kNothing);
  EXPECT_EQ(link.ReceivePosition(), 4);
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kReady);
}

TEST_F(ReceiveFrameTest, LengthByteZeroIsDroppedAtItsThirdByte) {
  // The receipt comes as soon as the third byte is in, which the one entry left in the script
  // confirms.
  line.Add({kStx, 0x00, 'x', 'y'});
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kEmptyLength);
  EXPECT_EQ(link.ReceivePosition(), kReceiveIdle);
  EXPECT_EQ(line.script.size(), 1u) << "the fourth byte is left for the next call";
}

TEST_F(ReceiveFrameTest, MissingCheckByteGivesUpAfterTwelveEmptyReads) {
  Bytes status = StatusFrame(kAck);
  status.pop_back();
  // With the check byte gone, twelve silences follow; a read count of the frame's bytes plus 12
  // shows the byte queued after them is never read.
  line.Add(status);
  line.AddSilence(12);
  line.Add({0xC0});
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kBad);
  EXPECT_EQ(line.reads, static_cast<int>(status.size()) + 12);
  EXPECT_EQ(link.ReceivePosition(), kReceiveIdle);
}

TEST_F(ReceiveFrameTest, BadFramesAreRefused) {
  Bytes badLrc = StatusFrame(kAck);
  badLrc.back() ^= 0x55;
  line.Add(badLrc);
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kBad);

  // The check byte is adjusted to suit the new length, so only the length that does not match the
  // bytes makes the frame bad.
  Bytes longer = StatusFrame(kAck);
  longer[1] = 9;
  longer.back() ^= 0x08 ^ 0x09;  // a correct check byte over the wrong length
  line.Add(longer);
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kBad);
}

TEST_F(ReceiveFrameTest, TheLargestFrameFitsAndALargerOneIsDropped) {
  // 245 data bytes give a 251-byte frame; the buffer holds one byte more, and that byte after the
  // frame reads zero.
  const Bytes largest = TerminalFrame("24", Bytes(245, 'z'));
  ASSERT_EQ(largest.size(), 251u);
  line.Add(largest);
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kReady);
  EXPECT_EQ(link.LastFrame().size(), 251u);
  EXPECT_EQ(link.ReceiveBuffer()[251], 0x00);

  Bytes oversize = TerminalFrame("24", Bytes(246, 'z'));
  // The length byte is raised to claim a frame one byte beyond the largest, which is refused and
  // resets the position.
  oversize[1] = 0xFC;
  line.Add(oversize);
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kBad);
  EXPECT_EQ(link.ReceivePosition(), kReceiveIdle);
}

// Once the length byte is in, each read knows how much of the frame is still to come; the
// check byte after the ETX is read on its own, and a length that has been passed tells nothing.
TEST_F(ReceiveFrameTest, ReadsAnnounceTheRestOfTheFrame) {
  line.Add(StatusFrame(kAck));
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kReady);
  // Eight reads for the 8-byte status frame: the STX and length reads are told nothing, then the
  // third read is told 6 and each later one one less.
  EXPECT_EQ(line.announced, (std::vector<std::size_t>{1, 1, 6, 5, 4, 3, 2, 1}));

  line.announced.clear();
  Bytes shortLength = StatusFrame(kAck);
  // With length 4, the third read is told 2; once that count is used up the later reads are told
  // nothing.
  shortLength[1] = 4;
  line.Add(shortLength);
  link.ReceiveFrame();
  EXPECT_EQ(line.announced, (std::vector<std::size_t>{1, 1, 2, 1, 1, 1, 1, 1}));
}

TEST_F(ReceiveFrameTest, SilenceReturnsAtOnce) {
  // With an empty script one read returns silence and the call returns kNothing without trying
  // again.
  EXPECT_EQ(link.ReceiveFrame(), FrameReceipt::kNothing);
  EXPECT_EQ(line.reads, 1);
}

}  // namespace
}  // namespace lmk::test
