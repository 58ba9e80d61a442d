/*
 * Byte values that start a frame and mark the end of its body.
 */
#pragma once

#include <cstdint>

namespace lmk::trace {

inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEtx = 0x03;

}  // namespace lmk::trace
