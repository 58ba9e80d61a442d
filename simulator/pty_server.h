#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "line_pacer.h"
#include "stop_signals.h"
#include "terminal.h"
#include "trace_recorder.h"
#include "unique_fd.h"

namespace lmk::sim {

// A pseudo-terminal whose slave side the program opens as port N through the link
// `folder/ports/comN`. The server keeps a slave descriptor of its own, so the program may
// open and close the port any number of times without the master seeing a hang-up.
class PtyServer {
 public:
  // Throws std::system_error when the pseudo-terminal or the link cannot be set up.
  PtyServer(const std::filesystem::path& folder, int port);
  ~PtyServer();  // removes the link
  PtyServer(const PtyServer&) = delete;
  PtyServer& operator=(const PtyServer&) = delete;

  const std::string& slavePath() const { return slavePath_; }

  // Moves bytes between the line and `terminal` until a stop signal arrives.
  void Serve(Terminal& terminal, const StopSignals& stop);
  // Bytes both ways as a line at `baud` carries them (0: as fast as they come).
  void SetPacing(int baud) {
    fromProgram_ = LinePacer(baud);
    toProgram_ = LinePacer(baud);
  }
  // The terminal's own rate (0: any): while the program's port is set to another, each
  // byte crosses as garbage, both ways.
  void SetLineBaud(int baud) { lineBaud_ = baud; }
  // Shows the bytes as the terminal hears and sends them to `recorder` (nullptr: nowhere).
  void SetTrace(trace::TraceRecorder* recorder) { trace_ = recorder; }

 private:
  using Clock = LinePacer::Clock;

  // A byte on its way over the line, through at `at`.
  struct Crossing {
    Clock::time_point at;
    std::uint8_t byte;
  };

  void ReadLine();
  // Hands the terminal the bytes whose last bit has arrived.
  void Deliver(Terminal& terminal);
  void WriteDue(Terminal& terminal);
  // When something is next to do besides reading, if anything is.
  std::optional<Clock::time_point> NextWake(const Terminal& terminal) const;
  // When a reply byte due at `dueMs` became ready: not before the request that caused it.
  Clock::time_point ReadySince(std::uint32_t dueMs) const;
  // Whether the program's port is at the terminal's rate now; a change goes to the trace.
  bool RatesMatch();

  UniqueFd master_;
  std::string slavePath_;
  UniqueFd slave_;
  std::filesystem::path link_;
  std::deque<Crossing> arriving_;  // from the program
  std::vector<Crossing> replying_;  // to the program, one handing-over's worth
  std::vector<std::uint8_t> unsent_;
  LinePacer fromProgram_;
  LinePacer toProgram_;
  Clock::time_point lastInput_{};
  int lineBaud_ = 0;
  int programBaud_ = -1;  // as last seen; -1: not yet looked at
  trace::TraceRecorder* trace_ = nullptr;
};

// Milliseconds of the steady clock, wrapping like the terminal's stamps.
std::uint32_t SteadyNowMs();
// The stamp of `when`, and the start of the millisecond a stamp (near now) names.
std::uint32_t StampOf(LinePacer::Clock::time_point when);
LinePacer::Clock::time_point TimeOfStamp(std::uint32_t stampMs);

}  // namespace lmk::sim
