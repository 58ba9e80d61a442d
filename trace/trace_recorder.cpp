/*
 * Turns bytes, empty reads, port events and wait tries into timestamped lines, each added to the
 * TraceFile and flushed at once. Each direction's bytes go through their own FrameSplitter.
 * Finished pieces are decoded with the latest request, so answers can be read and passwords
 * masked. A single byte the program writes outside a frame switches to a raw stream that counts
 * bytes in chunks instead of splitting frames. Empty tries of one wait are held back and merged
 * into one line.
 */
#include "trace_recorder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace lmk::trace {

namespace {

// A stream chunk gets one line, showing its first bytes.
constexpr std::size_t kStreamChunk = 4096;
constexpr std::size_t kStreamShown = 16;
constexpr std::size_t kTimeWidth = 7;

std::uint64_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::size_t Index(Direction direction) { return static_cast<std::size_t>(direction); }

std::string_view Arrow(Direction direction) { return direction == Direction::kToTerminal ? "->" : "<-"; }

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (const auto byte : bytes) {
    char digits[4];
    // The four-byte buffer holds a separator, two digits and the terminator, giving e.g. "02 41
    // 03".
    std::snprintf(digits, sizeof digits, text.empty() ? "%02X" : " %02X", byte);
    text += digits;
  }
  return text;
}

std::string ByteCount(std::uint64_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// One line: the time, the direction, the bytes in hex (if any) and the decoding.
std::string Stamped(std::uint64_t ms, std::string_view direction, std::span<const std::uint8_t> bytes,
                    std::string_view text) {
  std::string line = std::to_string(ms);
  // The time is right-aligned to seven columns, so 1234 ms gives "   1234 -> "; longer values are
  // left as they are.
  if (line.size() < kTimeWidth) line.insert(0, kTimeWidth - line.size(), ' ');
  line += ' ';
  line += direction;
  line += ' ';
  if (!bytes.empty()) line += Hex(bytes) + " | ";
  line += text;
  return line;
}

std::string StartedAt() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "?";
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

TraceRecorder::TraceRecorder(TraceFile& file, Clock clock, Side side)
    : file_(file), clock_(clock ? std::move(clock) : Clock(SteadyMs)), side_(side), start_(clock_()) {
  Write(std::string(side_ == Side::kTerminal ? "# trace of the terminal's side started " : "# trace started ") +
        StartedAt() + "; ms since then, -> to the terminal, <- from the terminal, -- events; passwords masked");
}

TraceRecorder::~TraceRecorder() {
  // Any raw stream and unfinished frames are shown first, the latter as cut off, then a still
  // pending line of empty tries.
  EndStream();
  EndPieces();
  EndEmptyTries();
  file_.Flush();
}

void TraceRecorder::Sent(std::span<const std::uint8_t> bytes, bool written) {
  // On the terminal's side its own writes are bytes from the terminal and go straight to the
  // splitter.
  if (side_ == Side::kProgram) {
    FromProgram(bytes);
  } else {
    Feed(Direction::kFromTerminal, bytes);
  }
  // The bytes are shown even when the write failed, followed by an event with the count the line
  // refused.
  if (!written) Event("the line did not take the " + ByteCount(bytes.size()) + " above");
}

void TraceRecorder::Received(std::uint8_t byte) { Received(std::span(&byte, 1)); }

void TraceRecorder::Received(std::span<const std::uint8_t> bytes) {
  if (side_ == Side::kTerminal) {
    FromProgram(bytes);
  } else {
    Feed(Direction::kFromTerminal, bytes);
  }
}

void TraceRecorder::FromProgram(std::span<const std::uint8_t> bytes) {
  // Only the dump's echo writes single bytes, and never inside a frame.
  const bool echo = bytes.size() == 1 && !splitters_[Index(Direction::kToTerminal)].InFrame();
  // A single byte outside a frame starts raw streaming and any other write ends it, so the frames
  // that follow are split again.
  if (echo && !streaming_) StartStream();
  if (!echo && streaming_) EndStream();
  Feed(Direction::kToTerminal, bytes);
}

void TraceRecorder::Silence() {
  // While streaming the splitters get no bytes, so an empty read has nothing to time out.
  if (streaming_) return;
  std::vector<LinePiece> pieces;
  splitters_[Index(Direction::kFromTerminal)].Silence(pieces);
  Show(Direction::kFromTerminal, pieces);
}

void TraceRecorder::PortOpened(std::string_view port, int baud) {
  Event("port " + std::string(port) + " opened at " + std::to_string(baud) + " baud");
}

void TraceRecorder::PortNotOpened(std::string_view port, int baud, std::string_view why) {
  Event("port " + std::string(port) + " not opened at " + std::to_string(baud) + " baud: " + std::string(why));
}

void TraceRecorder::PortClosed() {
  EndStream();
  EndPieces();
  Event("port closed");
}

void TraceRecorder::Note(std::string_view text) { Event(text); }

void TraceRecorder::OnEmptyTry(std::string_view wait, int number, int tries) {
  // The tries of one phase share a line, written when anything else happens.
  if (emptyTries_.wait != wait || number <= emptyTries_.number) EndEmptyTries();
  emptyTries_ = {std::string(wait), number, tries, Elapsed()};
}

void TraceRecorder::OnNoAnswer(std::string_view wait, int tries) {
  // The no-answer event covers the pending tries of the same wait, so their line is dropped
  // unwritten.
  if (emptyTries_.wait == wait) emptyTries_ = {};
  Event(std::string(wait) + ": no answer after " + std::to_string(tries) + " tries");
}

void TraceRecorder::OnAborted(std::string_view wait) {
  Event(std::string(wait) + ": aborted by the operator");
}

void TraceRecorder::Feed(Direction direction, std::span<const std::uint8_t> bytes) {
  std::vector<LinePiece> pieces;
  for (const auto byte : bytes) {
    if (streaming_) {
      StreamByte(direction, byte);
    } else {
      splitters_[Index(direction)].Feed(byte, pieces);
    }
  }
  Show(direction, pieces);
}

void TraceRecorder::Show(Direction direction, std::vector<LinePiece>& pieces) {
  for (const auto& piece : pieces) {
    switch (piece.kind) {
      case LinePiece::Kind::kFrame: {
        const FrameView view = DecodeFrame(piece.bytes, direction, lastRequest_);
        // Only a frame the decoder reads as a request updates the request and its secrecy. Answers
        // and broken frames leave them for the pieces that follow.
        if (!view.request.empty()) {
          lastRequest_ = view.request;
          answerSecret_ = view.answerSecret;
        }
        Line(Arrow(direction), view.bytes, view.text);
        break;
      }
      case LinePiece::Kind::kBroken: {
        const FrameView view = DecodeBroken(piece.bytes, direction, lastRequest_, piece.reason);
        Line(Arrow(direction), view.bytes, view.text);
        break;
      }
      case LinePiece::Kind::kNoise: {
        const FrameView view = DecodeNoise(piece.bytes, direction, lastRequest_, answerSecret_);
        Line(Arrow(direction), view.bytes, view.text);
        break;
      }
    }
  }
  pieces.clear();
}

void TraceRecorder::StartStream() {
  // Pieces pending in either splitter are shown as cut off, since streamed bytes bypass the
  // splitters.
  EndPieces();
  streaming_ = true;
  Event("raw stream: the program echoes every byte");
}

void TraceRecorder::StreamByte(Direction direction, std::uint8_t byte) {
  Stream& stream = streams_[Index(direction)];
  stream.chunk.push_back(byte);
  ++stream.total;
  if (stream.chunk.size() == kStreamChunk) ShowChunk(direction);
}

void TraceRecorder::ShowChunk(Direction direction) {
  Stream& stream = streams_[Index(direction)];
  if (stream.chunk.empty()) return;
  // Only the first 16 bytes are shown in hex, e.g. "raw stream, 4096 bytes (the first shown), 8192
  // so far".
  const std::size_t shown = std::min(stream.chunk.size(), kStreamShown);
  Line(Arrow(direction), std::span(stream.chunk).first(shown),
       "raw stream, " + ByteCount(stream.chunk.size()) +
           (shown < stream.chunk.size() ? " (the first shown), " : ", ") +
           std::to_string(stream.total) + " so far");
  stream.chunk.clear();
}

void TraceRecorder::EndStream() {
  if (!streaming_) return;
  // Partial chunks are shown before the totals, then the counts are reset for the next stream.
  ShowChunk(Direction::kFromTerminal);
  ShowChunk(Direction::kToTerminal);
  Event("raw stream ended: " + ByteCount(streams_[Index(Direction::kFromTerminal)].total) +
        " from the terminal, " + ByteCount(streams_[Index(Direction::kToTerminal)].total) +
        " to it");
  streams_ = {};
  streaming_ = false;
}

void TraceRecorder::EndPieces() {
  for (const auto direction : {Direction::kToTerminal, Direction::kFromTerminal}) {
    std::vector<LinePiece> pieces;
    splitters_[Index(direction)].Finish(pieces);
    Show(direction, pieces);
  }
}

void TraceRecorder::Event(std::string_view text) { Line("--", {}, text); }

void TraceRecorder::EndEmptyTries() {
  if (emptyTries_.wait.empty()) return;
  const EmptyTries tries = std::exchange(emptyTries_, {});
  Write(Stamped(tries.atMs, "--", {}, tries.wait + ": " + std::to_string(tries.number) + " of " +
                                           std::to_string(tries.tries) + " tries failed"));
}

void TraceRecorder::Line(std::string_view direction, std::span<const std::uint8_t> bytes, std::string_view text) {
  // A held line of empty tries carries an earlier stamp, so writing it first keeps the lines in
  // time order.
  EndEmptyTries();
  Write(Stamped(Elapsed(), direction, bytes, text));
}

std::uint64_t TraceRecorder::Elapsed() const { return clock_() - start_; }

void TraceRecorder::Write(const std::string& line) {
  file_.Add(line);
  file_.Flush();
}

}  // namespace lmk::trace
