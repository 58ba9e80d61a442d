#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lmk::sim {

// Ways one frame leaves the terminal damaged or late.
struct FrameFault {
  bool corruptCheckByte = false;
  std::vector<std::uint8_t> noise;  // sent just before the frame's STX
  bool strayStx = false;            // the frame's first half goes first, cut off by its own STX
  int pieces = 1;                   // the frame is sent in this many pieces...
  std::uint32_t pauseMs = 0;        // ...with this pause between them

  static FrameFault CorruptCheckByte() {
    FrameFault f;
    f.corruptCheckByte = true;
    return f;
  }
  static FrameFault Noise(std::vector<std::uint8_t> bytes) {
    FrameFault f;
    f.noise = std::move(bytes);
    return f;
  }
  static FrameFault StrayStx() {
    FrameFault f;
    f.strayStx = true;
    return f;
  }
  static FrameFault Split(int pieces, std::uint32_t pauseMs) {
    FrameFault f;
    f.pieces = pieces;
    f.pauseMs = pauseMs;
    return f;
  }
};

// Misbehaviour a test switches on. The "next" ones clear themselves once used.
struct Faults {
  bool silent = false;        // no reply to anything, not even NAK
  std::uint32_t delayMs = 0;  // every reply comes this much later

  std::optional<std::uint8_t> refuseNext;  // status byte sent instead of the next reply
  bool dropNextStatus = false;             // the next reply with an answer sends the answer alone
  bool dropNextAnswer = false;             // the next reply with an answer stops after its status
  // Replaces the next answer frame's data from frame position 5 on.
  std::optional<std::string> nextAnswerData;

  std::optional<FrameFault> nextFrame;   // hits the next frame sent, of any kind
  std::optional<FrameFault> nextAnswer;  // hits the next answer frame (when nextFrame does not)
};

}  // namespace lmk::sim
