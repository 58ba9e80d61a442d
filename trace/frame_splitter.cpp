/*
 * Cuts one direction's bytes into frame, broken and noise pieces with a three-phase state machine.
 * Idle bytes collect as noise, an STX opens a body, and the first ETX then waits for one check
 * byte. Feed takes bytes, Silence counts empty reads while the check byte is awaited, and Finish
 * flushes whatever is pending. Each appends its finished pieces to the caller's vector.
 */
#include "frame_splitter.h"

#include <utility>

#include "frame_delimiters.h"

namespace lmk::trace {

namespace {

// The program gives up on a frame with no ETX among its first 250 bytes, and on a check
// byte that has not come after 12 empty reads.
constexpr std::size_t kLongestBody = 250;
constexpr int kCheckByteReads = 12;

}  // namespace

void FrameSplitter::Feed(std::uint8_t byte, std::vector<LinePiece>& out) {
  if (byte == kStx) {
    EndNoise(out);
    // An unfinished frame, whether still in its body or waiting for its check byte, is handed out
    // as broken before the new one starts.
    if (phase_ != Phase::kIdle) EndFrame(LinePiece::Kind::kBroken, "a new STX came before its end", out);
    phase_ = Phase::kBody;
    frame_.push_back(byte);
    return;
  }
  switch (phase_) {
    case Phase::kIdle:
      noise_.push_back(byte);
      if (noise_.size() == kNoiseRun) EndNoise(out);
      return;
    case Phase::kBody:
      frame_.push_back(byte);
      if (byte == kEtx) {
        phase_ = Phase::kCheckByte;
        silentReads_ = 0;
      } else if (frame_.size() == kLongestBody) {
        EndFrame(LinePiece::Kind::kBroken, "no ETX within 250 bytes", out);
      }
      return;
    case Phase::kCheckByte:
      frame_.push_back(byte);
      EndFrame(LinePiece::Kind::kFrame, {}, out);
      return;
  }
}

void FrameSplitter::Silence(std::vector<LinePiece>& out) {
  EndNoise(out);
  // Only empty reads made while the check byte is awaited are counted, and a new frame starts the
  // count from zero.
  if (phase_ == Phase::kCheckByte && ++silentReads_ == kCheckByteReads) {
    EndFrame(LinePiece::Kind::kBroken, "no check byte after ETX", out);
  }
}

void FrameSplitter::Finish(std::vector<LinePiece>& out) {
  EndNoise(out);
  if (phase_ != Phase::kIdle) EndFrame(LinePiece::Kind::kBroken, "cut off", out);
}

void FrameSplitter::EndNoise(std::vector<LinePiece>& out) {
  if (noise_.empty()) return;
  out.push_back({LinePiece::Kind::kNoise, std::exchange(noise_, {}), {}});
}

void FrameSplitter::EndFrame(LinePiece::Kind kind, std::string_view reason, std::vector<LinePiece>& out) {
  out.push_back({kind, std::exchange(frame_, {}), reason});
  phase_ = Phase::kIdle;
}

}  // namespace lmk::trace
