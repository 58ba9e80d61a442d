#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check_byte.h"

namespace lmk::test {

// STX, length, command, data, ETX and the check byte, as either side sends a frame.
inline std::vector<std::uint8_t> Framed(std::string_view command, std::string_view data) {
  std::string frame = "\x02";
  frame += static_cast<char>(data.size() + 6);
  frame += command;
  frame += data;
  frame += '\x03';
  return WithCheckByte(frame);
}

inline std::string AsString(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace lmk::test
