#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lmk::trace {

enum class Direction { kToTerminal, kFromTerminal };

// A frame as a trace shows it. Passwords are already masked with '*' in both the bytes and
// the text; the check byte keeps its value and is judged on the bytes that went over the line.
struct FrameView {
  std::vector<std::uint8_t> bytes;
  std::string text;     // the decoding, UTF-8
  std::string request;  // the command characters when this is a request of the program
  bool answerSecret = false;  // a request whose answer carries a password
};

// One frame, STX through the check byte after the first ETX. An answer from the terminal is
// read as the answer to `lastRequest` (the program's latest request; empty when none).
FrameView DecodeFrame(std::span<const std::uint8_t> frame, Direction direction,
                      std::string_view lastRequest);

// Bytes from an STX that never became a whole frame, and why.
FrameView DecodeBroken(std::span<const std::uint8_t> bytes, Direction direction,
                       std::string_view lastRequest, std::string_view reason);

// Bytes outside any frame. After a request whose answer carries a password (by its command,
// or as `answerSecret` of its view said) they are all masked: a value of a frame that lost its
// STX is noise too.
FrameView DecodeNoise(std::span<const std::uint8_t> bytes, Direction direction, std::string_view lastRequest,
                      bool answerSecret = false);

}  // namespace lmk::trace
