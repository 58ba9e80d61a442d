/*
 * Builds and checks the link's frames: STX, a length byte, two command characters, data, ETX, then
 * an LRC. BuildFrame and CheckFrame share FrameChecksum: its ETX position places the LRC and a
 * trailing 0x00 when sending, and locates the check byte and tests the length byte when receiving.
 */
#include "frame.h"

#include <algorithm>

namespace lmk {

Checksum FrameChecksum(std::span<const std::uint8_t> bytes) {
  std::uint8_t x = 0xFF;
  const std::size_t limit = std::min(bytes.size(), kChecksumScanLimit);
  for (std::size_t i = 0; i < limit; ++i) {
    x ^= bytes[i];
    // The ETX is folded into the LRC before the scan stops at it.
    if (bytes[i] == kEtx) return {x, i};
  }
  return {x, kChecksumScanLimit};
}

FrameBuild BuildFrame(std::vector<std::uint8_t>& frame, std::size_t& sendCount) {
  const Checksum sum = FrameChecksum(frame);
  if (sum.etxPosition == kChecksumScanLimit) return kFrameUnframeable;
  if (frame.size() < sum.etxPosition + 3) frame.resize(sum.etxPosition + 3);
  frame[sum.etxPosition + 1] = sum.lrc;
  frame[sum.etxPosition + 2] = 0x00;
  // sendCount covers the LRC but not the 0x00. For command "ab" with 3 data bytes, ETX sits at 8,
  // so 10 bytes go out, and MakeRequest's length byte, 2 + 3 + 5, is also 10.
  sendCount = sum.etxPosition + 2;
  return frame.size() > 1 && frame[1] == sendCount ? kFrameBuilt : kFrameUnframeable;
}

std::vector<std::uint8_t> MakeRequest(std::string_view command, std::string_view data) {
  std::vector<std::uint8_t> frame;
  frame.reserve(command.size() + data.size() + 6);
  frame.push_back(kStx);
  frame.push_back(static_cast<std::uint8_t>(command.size() + data.size() + 5));
  frame.insert(frame.end(), command.begin(), command.end());
  frame.push_back('0');
  frame.insert(frame.end(), data.begin(), data.end());
  frame.push_back(kEtx);
  return frame;
}

namespace {

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

bool CommandCharactersValid(std::uint8_t first, std::uint8_t second) {
  const bool firstOk = IsDigit(first) || first == 'a' || first == 'A' || first == 'b' || first == 'B';
  const bool secondOk = IsDigit(second) || second == 'b';
  return firstOk && secondOk;
}

}  // namespace

FrameVerdict CheckFrame(std::span<const std::uint8_t> frame) {
  if (frame.size() < 4 || !CommandCharactersValid(frame[2], frame[3])) return kFrameBadBytes;
  const Checksum sum = FrameChecksum(frame);
  if (sum.etxPosition + 1 >= frame.size() || frame[sum.etxPosition + 1] != sum.lrc) {
    return kFrameBadBytes;
  }
  // The length byte counts the frame through its check byte: the ETX position plus 2.
  if (frame[1] != sum.etxPosition + 2) return kFrameBadLength;
  return kFrameGood;
}

}  // namespace lmk
