#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lmk::test {

// The check byte worked out here, apart from the program's and the simulator's frame code:
// 0xFF xor every byte of `frame`, which ends with its ETX.
inline std::uint8_t CheckByte(std::span<const std::uint8_t> frame) {
  std::uint8_t lrc = 0xFF;
  for (const auto byte : frame) lrc ^= byte;
  return lrc;
}

// `frame` (STX up to ETX) with its check byte after it.
inline std::vector<std::uint8_t> WithCheckByte(std::vector<std::uint8_t> frame) {
  frame.push_back(CheckByte(frame));
  return frame;
}

inline std::vector<std::uint8_t> WithCheckByte(std::string_view frame) {
  return WithCheckByte(std::vector<std::uint8_t>(frame.begin(), frame.end()));
}

}  // namespace lmk::test
