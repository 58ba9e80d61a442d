#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lmk::trace {

// A run of bytes of one direction: a whole frame, the start of one that never completed,
// or bytes outside any frame.
struct LinePiece {
  enum class Kind { kFrame, kBroken, kNoise };
  Kind kind;
  std::vector<std::uint8_t> bytes;
  std::string_view reason;  // why a kBroken piece is not a frame
};

// Cuts the bytes of one direction into frames the way the terminal's frames are delimited:
// an STX starts one (dropping an unfinished one), the first ETX and the byte after it end it.
// Its own, so that the trace does not repeat a fault of the program's collector.
class FrameSplitter {
 public:
  // Noise is handed out in runs of at most this many bytes.
  static constexpr std::size_t kNoiseRun = 64;

  void Feed(std::uint8_t byte, std::vector<LinePiece>& out);
  // A read found nothing: noise so far ends its run; a frame waits a while for its check byte.
  void Silence(std::vector<LinePiece>& out);
  // The stream ends: whatever is pending.
  void Finish(std::vector<LinePiece>& out);
  bool InFrame() const { return phase_ != Phase::kIdle; }

 private:
  enum class Phase { kIdle, kBody, kCheckByte };

  void EndNoise(std::vector<LinePiece>& out);
  void EndFrame(LinePiece::Kind kind, std::string_view reason, std::vector<LinePiece>& out);

  Phase phase_ = Phase::kIdle;
  std::vector<std::uint8_t> frame_;
  std::vector<std::uint8_t> noise_;
  int silentReads_ = 0;
};

}  // namespace lmk::trace
