/*
 * Checks framing in three parts: status frames as a Link writes them through a scripted line,
 * BuildFrame completing a request, and CheckFrame sorting completed frames. In every frame shown,
 * the length byte counts all bytes from STX to the check byte. For example, it is 9 for the seven
 * request bytes plus ETX and the check byte.
 */
#include "frame.h"

#include <gtest/gtest.h>

#include "link.h"
#include "port.h"
#include "scripted_line.h"

namespace lmk {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Frame, StatusFramesOnTheWire) {
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {
      {kAck, 0xC0}, {kNak, 0xD3}, {kCan, 0xDE}, {'B', 0x84}, {'F', 0x80}};
  for (const auto& [status, lrc] : cases) {
    VirtualClock clock;
    VirtualPump pump(clock);
    test::ScriptedLine line(clock);
    Port port(line, pump);
    int abort = 0;
    Link link(port, pump, abort);
    ASSERT_EQ(port.OpenPort(1, 9600), 0);
    EXPECT_EQ(link.SendStatusFrame(status), 0);
    // Each status gives eight bytes: STX, length 8, "000", the status, ETX, and a check byte that
    // differs with the status.
    EXPECT_EQ(line.written, (Bytes{0x02, 0x08, 0x30, 0x30, 0x30, status, 0x03, lrc}));
  }
}

TEST(Frame, BuildFrameCompletesARequest) {
  Bytes frame = MakeRequest("12", "01");
  std::size_t count = 0;
  ASSERT_EQ(BuildFrame(frame, count), 0);
  EXPECT_EQ(count, 9u);
  // count 9 ends at the check byte. The 0x00 after it lies outside the frame, and Completed trims
  // it off.
  EXPECT_EQ(frame, (Bytes{0x02, 0x09, 0x31, 0x32, 0x30, 0x30, 0x31, 0x03, 0xC5, 0x00}));
}

TEST(Frame, BuildFrameRefusesInconsistentRequests) {
  std::size_t count = 0;
  Bytes noEtx(700, 'x');
  EXPECT_EQ(BuildFrame(noEtx, count), 1);
  EXPECT_EQ(noEtx, Bytes(700, 'x')) << "nothing written when no ETX is found";

  Bytes wrongLength = MakeRequest("12", "01");
  wrongLength[1] = 10;
  EXPECT_EQ(BuildFrame(wrongLength, count), 1);

  Bytes etxInData = MakeRequest("02", std::string("a\x03") + "b");
  EXPECT_EQ(BuildFrame(etxInData, count), 1);
}

// The result is not checked, so each case gets whatever BuildFrame left, cut to count.
Bytes Completed(Bytes frame) {
  std::size_t count = 0;
  BuildFrame(frame, count);
  frame.resize(count);
  return frame;
}

TEST(Frame, CheckFrame) {
  const Bytes good = Completed({0x02, 0x08, '0', '0', '0', 0x06, 0x03});
  Bytes badLrc = good;
  // Index 7 is the check byte of the eight-byte frame.
  badLrc[7] ^= 0x01;
  const Bytes longer = Completed({0x02, 0x09, '0', '0', '0', 0x06, 0x03});
  const struct {
    const char* name;
    Bytes frame;
    int result;
  } cases[] = {
      {"good", good, 0},
      {"answer command a1", Completed({0x02, 0x09, 'a', '1', '0', 'x', 'y', 0x03}), 0},
      {"first character not allowed", Completed({0x02, 0x08, 'C', '0', '0', 0x06, 0x03}), 2},
      {"second character not allowed", Completed({0x02, 0x08, '0', 'a', '0', 0x06, 0x03}), 2},
      {"check byte wrong", badLrc, 2},
      {"length byte one more than the real length", longer, 3},
  };
  // 0 accepts the frame. 2 marks a command character or check byte that is wrong, and 3 marks a
  // length byte that disagrees with the frame.
  for (const auto& c : cases) EXPECT_EQ(CheckFrame(c.frame), c.result) << c.name;
}

}  // namespace
}  // namespace lmk
