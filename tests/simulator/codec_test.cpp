/*
 * Checks the simulator's frame codec in both directions. StatusFrame and AnswerFrame must build
 * exact byte sequences. A FrameReader, fed one byte at a time through ReadAll, must give one
 * ReceivedFrame for each frame it completes, marked with a FrameCheck verdict. The reader cases
 * cover junk before a frame, a frame restarted by a new STX, bad check and length bytes, and an
 * overlong frame that has no ETX.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sim_codec.h"

namespace lmk::sim {
namespace {

TEST(SimCodecTest, StatusFramesMatchTheLiteralBytes) {
  const struct {
    std::uint8_t status;
    std::uint8_t lrc;
  } cases[] = {{0x06, 0xC0}, {0x15, 0xD3}, {0x18, 0xDE}, {'B', 0x84}, {'F', 0x80}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatusFrame(c.status), (Bytes{0x02, 0x08, 0x30, 0x30, 0x30, c.status, 0x03, c.lrc}))
        << int(c.status);
  }
}

TEST(SimCodecTest, AnswerFrameCountsEveryByteInItsLength) {
  // The length byte counts every byte of the frame: STX, itself, the command, the data, ETX and
  // the check byte. So "99" with no data gives 1 + 1 + 2 + 1 + 1 = 6.
  EXPECT_EQ(AnswerFrame("01", "01"), (Bytes{0x02, 0x08, '0', '1', '0', '1', 0x03, 0xF6}));
  EXPECT_EQ(AnswerFrame("99", ""), (Bytes{0x02, 0x06, '9', '9', 0x03, 0xF8}));
}

// Feeds all bytes and returns the frames that came out.
std::vector<ReceivedFrame> ReadAll(const Bytes& bytes) {
  FrameReader reader;
  std::vector<ReceivedFrame> frames;
  for (const auto b : bytes) {
    if (auto f = reader.Feed(b)) frames.push_back(*f);
  }
  return frames;
}

const Bytes kGood{0x02, 0x07, '9', '9', '0', 0x03, 0xC9};

TEST(SimCodecTest, ReaderTakesOneGoodFrameWhateverSurroundsIt) {
  const Bytes cases[] = {
      kGood,
      {0x55, 0x03, 0xAA, 0x02, 0x07, '9', '9', '0', 0x03, 0xC9},      // noise, a stray ETX
      {0x02, 0x09, '1', '2', 0x02, 0x07, '9', '9', '0', 0x03, 0xC9},  // restarted by STX
  };
  for (const auto& bytes : cases) {
    const auto frames = ReadAll(bytes);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].good());
    EXPECT_EQ(frames[0].bytes, kGood);
    EXPECT_EQ(frames[0].command(), "99");
    EXPECT_EQ(frames[0].data(), "0");
  }
}

TEST(SimCodecTest, ReaderFlagsBadFrames) {
  const struct {
    Bytes bytes;
    FrameCheck check;
  } cases[] = {
      {{0x02, 0x07, '9', '9', '0', 0x03, 0xC8}, FrameCheck::kBadCheckByte},
      {{0x02, 0x08, '9', '9', '0', 0x03, 0xC6}, FrameCheck::kBadLength},
      {{0x02, 0x06, '9', '9', '0', 0x03, 0xC8}, FrameCheck::kBadLength},
      {{0x02, 0x03, 0xFE}, FrameCheck::kTooShort},
  };
  for (const auto& c : cases) {
    const auto frames = ReadAll(c.bytes);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].check, c.check);
  }
}

TEST(SimCodecTest, ReaderDropsAFrameWithoutEtxWithinItsLimit) {
  Bytes bytes{0x02, 0x00};
  // The body runs past kMaxFrameSize before its ETX arrives, so the reader must abandon the frame
  // and report nothing. The good frame appended afterwards shows that the reader picks up again on
  // the next STX.
  bytes.resize(kMaxFrameSize + 10, '1');
  bytes.insert(bytes.end(), {0x03, 0x00});
  EXPECT_TRUE(ReadAll(bytes).empty());
  bytes.insert(bytes.end(), kGood.begin(), kGood.end());
  EXPECT_EQ(ReadAll(bytes).size(), 1u);
}

}  // namespace
}  // namespace lmk::sim
