/*
 * Queues a frame on a ByteQueue, either whole or damaged as a FrameFault asks. The noise goes
 * first, then the frame's first half if asked, then the frame itself, with its last byte inverted
 * if asked, cut into pieces due pauseMs apart.
 */
#include "outgoing.h"

#include <algorithm>

namespace lmk::sim {
namespace {

std::uint32_t QueuePieces(ByteQueue& out, const Bytes& frame, std::uint32_t dueMs, int pieces,
                          std::uint32_t pauseMs) {
  const std::size_t n =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::max(pieces, 1)), 1, frame.size());
  std::uint32_t last = dueMs;
  for (std::size_t i = 0; i < n; ++i) {
    // Boundaries are size·i/n, so a 10-byte frame in 3 pieces is cut at 0, 3, 6 and 10 into 3, 3
    // and 4 bytes.
    const std::size_t begin = frame.size() * i / n;
    const std::size_t end = frame.size() * (i + 1) / n;
    const std::span<const std::uint8_t> piece(frame.data() + begin, end - begin);
    last = out.Push(piece, dueMs + static_cast<std::uint32_t>(i) * pauseMs);
  }
  return last;
}

}  // namespace

std::uint32_t QueueFrame(ByteQueue& out, Bytes frame, std::uint32_t dueMs,
                         const FrameFault* fault) {
  if (fault == nullptr) return out.Push(frame, dueMs);
  if (fault->corruptCheckByte) frame.back() ^= 0xFF;
  out.Push(fault->noise, dueMs);
  if (fault->strayStx) {
    // Half a frame holds no ETX, so only the next STX can end it.
    out.Push(std::span<const std::uint8_t>(frame.data(), frame.size() / 2), dueMs);
  }
  return QueuePieces(out, frame, dueMs, fault->pieces, fault->pauseMs);
}

}  // namespace lmk::sim
