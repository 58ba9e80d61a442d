#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lmk {

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kCan = 0x18;
inline constexpr std::uint8_t kStatusB = 'B';
inline constexpr std::uint8_t kStatusF = 'F';

inline constexpr std::size_t kStatusFrameLength = 8;
// Where the data of an answer frame starts: after STX, the length and the two command bytes,
// and the "0" every answer begins its data with.
inline constexpr std::size_t kAnswerDataPosition = 5;
inline constexpr std::size_t kChecksumScanLimit = 600;

struct Checksum {
  std::uint8_t lrc;
  std::size_t etxPosition;  // kChecksumScanLimit when no ETX was found
};

// LRC (0xFF xor every byte through the first ETX), scanning at most 600 bytes and never
// past the end of `bytes`.
Checksum FrameChecksum(std::span<const std::uint8_t> bytes);

enum FrameBuild : int {
  kFrameBuilt = 0,
  kFrameUnframeable = 1,  // nothing to send
};

// Completes a request holding STX, length, command, data and ETX: the LRC and a 0x00 go
// after the ETX. kFrameBuilt with `sendCount` set, or kFrameUnframeable when the length
// byte disagrees with the ETX position or there is no ETX.
FrameBuild BuildFrame(std::vector<std::uint8_t>& frame, std::size_t& sendCount);

// A request of the program: STX, length, the two command characters, '0', data, ETX
// (the check byte is left to BuildFrame).
std::vector<std::uint8_t> MakeRequest(std::string_view command, std::string_view data);

enum FrameVerdict : int {
  kFrameGood = 0,
  kFrameBadBytes = 2,   // bad command characters or check byte
  kFrameBadLength = 3,  // the length byte disagrees
};

FrameVerdict CheckFrame(std::span<const std::uint8_t> frame);

}  // namespace lmk
