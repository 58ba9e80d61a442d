/*
 * Checks how FrameSplitter cuts a byte stream into frames, broken frames and noise. Split plays a
 * script through one splitter, feeding each character as a byte and each '~' as an empty read. It
 * then finishes the splitter and renders every piece as its kind letter, size and reason, so each
 * case compares a single string.
 */
#include "frame_splitter.h"

#include <gtest/gtest.h>

#include "frames.h"

namespace lmk::test {
namespace {

using trace::FrameSplitter;
using Kind = trace::LinePiece::Kind;

// What goes over the line: bytes, and reads that find nothing (each '~' in a script).
constexpr char kSilence = '~';

std::string Split(const std::string& script) {
  FrameSplitter splitter;
  std::vector<trace::LinePiece> pieces;
  for (const char c : script) {
    if (c == kSilence) {
      // The cases show what an empty read does: it ends pending noise, and it counts toward the
      // wait for a late check byte.
      splitter.Silence(pieces);
    } else {
      splitter.Feed(static_cast<std::uint8_t>(c), pieces);
    }
  }
  // Finish reports whatever is still pending, such as the five bytes of the "cut off at the end"
  // case that come out as B5.
  splitter.Finish(pieces);
  // One piece a line: F frame, B broken (with its reason), N noise; then its size.
  std::string out;
  for (const auto& piece : pieces) {
    out += piece.kind == Kind::kFrame ? "F" : piece.kind == Kind::kBroken ? "B" : "N";
    out += std::to_string(piece.bytes.size());
    if (!piece.reason.empty()) out += " " + std::string(piece.reason);
    out += "\n";
  }
  return out;
}

TEST(FrameSplitter, CutsTheStreamIntoFramesAndNoise) {
  // ack is 8 bytes (STX, length, "00", "0" and 0x06, ETX, check byte) and read is 9 bytes, since
  // its data is one byte longer.
  const std::string ack = AsString(Framed("00", "0\x06"));
  const std::string read = AsString(Framed("12", "001"));
  // Eleven silences before the check byte still give a frame, but twelve break it. STX plus 248
  // bytes puts ETX at byte 250, and its check byte then makes F251.
  const struct {
    const char* what;
    std::string script;
    std::string pieces;
  } cases[] = {
      {"frames back to back", ack + read, "F8\nF9\n"},
      {"a frame split over reads", read.substr(0, 3) + "~~~" + read.substr(3), "F9\n"},
      {"noise between frames", ack + "xyz" + read, "F8\nN3\nF9\n"},
      {"noise ends at a silent read", "ab~c", "N2\nN1\n"},
      {"noise in runs of 64", std::string(100, 'n'), "N64\nN36\n"},
      {"an STX starts anew", read.substr(0, 4) + ack, "B4 a new STX came before its end\nF8\n"},
      {"check byte late but in time", read.substr(0, 8) + std::string(11, kSilence) + read.substr(8), "F9\n"},
      {"check byte never came", read.substr(0, 8) + std::string(12, kSilence) + "z",
       "B8 no check byte after ETX\nN1\n"},
      {"no ETX within 250 bytes", "\x02" + std::string(251, 'a'), "B250 no ETX within 250 bytes\nN2\n"},
      {"ETX at the 250th byte", "\x02" + std::string(248, 'a') + "\x03" + "c", "F251\n"},
      {"cut off at the end", read.substr(0, 5), "B5 cut off\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.script), c.pieces) << c.what;
}

}  // namespace
}  // namespace lmk::test
