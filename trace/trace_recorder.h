#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame_decoder.h"
#include "frame_splitter.h"
#include "trace_file.h"
#include "wait_observer.h"

namespace lmk::trace {

// Turns what went over the line into the lines of a trace: the time in milliseconds since the
// trace started, the direction, the bytes in hex and their decoding, one line per frame or
// event. Passwords are masked before anything is written. It also hears the waits' tries,
// as their observer.
class TraceRecorder : public WaitObserver {
 public:
  // Milliseconds of any steady origin.
  using Clock = std::function<std::uint64_t()>;
  // Whose end of the line writes the trace: the program's, whose writes go to the terminal,
  // or the terminal's (the simulator), whose writes go to the program. The arrows read the
  // same either way.
  enum class Side { kProgram, kTerminal };

  // `clock` defaults to the system's steady clock.
  explicit TraceRecorder(TraceFile& file, Clock clock = {}, Side side = Side::kProgram);
  // Writes out what is still pending.
  ~TraceRecorder() override;
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  // This side's bytes, written in one piece; `written` false: the line did not take them.
  void Sent(std::span<const std::uint8_t> bytes, bool written);
  void Received(std::uint8_t byte);
  // The other side's bytes, read in one piece.
  void Received(std::span<const std::uint8_t> bytes);
  // A read that found nothing within its timeout.
  void Silence();
  void PortOpened(std::string_view port, int baud);
  void PortNotOpened(std::string_view port, int baud, std::string_view why);
  void PortClosed();
  // An event the front end tells of.
  void Note(std::string_view text);

  void OnEmptyTry(std::string_view wait, int number, int tries) override;
  void OnNoAnswer(std::string_view wait, int tries) override;
  void OnAborted(std::string_view wait) override;

 private:
  // A stream without frames (the ROM dump, where every byte is echoed at once): counted
  // and shown in chunks, not cut into frames.
  struct Stream {
    std::vector<std::uint8_t> chunk;
    std::uint64_t total = 0;
  };
  struct EmptyTries {
    std::string wait;
    int number = 0;
    int tries = 0;
    std::uint64_t atMs = 0;  // when the last of them failed
  };

  // The program's bytes, given in one piece: its echo of the ROM dump writes them singly.
  void FromProgram(std::span<const std::uint8_t> bytes);
  void Feed(Direction direction, std::span<const std::uint8_t> bytes);
  void Show(Direction direction, std::vector<LinePiece>& pieces);
  void StartStream();
  void StreamByte(Direction direction, std::uint8_t byte);
  void ShowChunk(Direction direction);
  void EndStream();
  void EndPieces();
  void EndEmptyTries();
  void Event(std::string_view text);
  void Line(std::string_view direction, std::span<const std::uint8_t> bytes, std::string_view text);
  void Write(const std::string& line);
  std::uint64_t Elapsed() const;

  TraceFile& file_;
  Clock clock_;
  Side side_;
  std::uint64_t start_;
  std::array<FrameSplitter, 2> splitters_;
  std::string lastRequest_;
  bool answerSecret_ = false;  // the answer to lastRequest_ carries a password
  bool streaming_ = false;
  std::array<Stream, 2> streams_;
  EmptyTries emptyTries_;
};

}  // namespace lmk::trace
