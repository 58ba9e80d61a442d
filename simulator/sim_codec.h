#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The terminal's side of the frame format, written apart from the program's own codec so
// that a mistake in one shows up against the other.
namespace lmk::sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kCan = 0x18;
inline constexpr std::size_t kStatusFrameSize = 8;
// Longest frame the terminal collects; anything longer is line noise.
inline constexpr std::size_t kMaxFrameSize = 256;

// 0xFF xor every byte given (STX through ETX).
std::uint8_t Lrc(std::span<const std::uint8_t> stxThroughEtx);

// STX, 8, "000", status, ETX, LRC.
Bytes StatusFrame(std::uint8_t status);
// STX, length, command, data, ETX, LRC. The length byte keeps only the low 8 bits, so a
// test can build an oversize frame on purpose.
Bytes AnswerFrame(std::string_view command, std::string_view data);

enum class FrameCheck { kGood, kBadCheckByte, kBadLength, kTooShort };

// A frame collected from STX through its check byte.
struct ReceivedFrame {
  Bytes bytes;
  FrameCheck check = FrameCheck::kGood;

  bool good() const { return check == FrameCheck::kGood; }
  // Positions 2-3.
  std::string command() const;
  // Positions 4 up to the ETX.
  std::string data() const;
  // A status frame the program sends (command "00", 8 bytes).
  bool IsStatus() const;
};

// Collects frames byte by byte: any STX starts a new frame, the first ETX ends it and the
// byte after it is the check byte. Bytes outside a frame are dropped.
class FrameReader {
 public:
  // A finished frame, good or not, when `byte` completes one.
  std::optional<ReceivedFrame> Feed(std::uint8_t byte);

 private:
  enum class Phase { kIdle, kBody, kCheckByte };

  ReceivedFrame Finish();

  Phase phase_ = Phase::kIdle;
  Bytes frame_;
};

}  // namespace lmk::sim
