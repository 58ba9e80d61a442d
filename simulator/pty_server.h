#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_pacing.h"
#include "stop_signals.h"
#include "terminal.h"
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
  // Output no faster than a line at `baud` (0: as fast as the reader takes it).
  void SetPacing(int baud) { pacer_ = PtyPacer(baud); }

 private:
  void ReadInto(Terminal& terminal);
  void WriteDue(Terminal& terminal);
  // When a reply byte due at `dueMs` became ready: not before the request that caused it.
  PtyPacer::Clock::time_point ReadySince(std::uint32_t dueMs) const;

  UniqueFd master_;
  std::string slavePath_;
  UniqueFd slave_;
  std::filesystem::path link_;
  std::vector<std::uint8_t> unsent_;
  PtyPacer pacer_;
  PtyPacer::Clock::time_point lastInput_{};
};

// Milliseconds of the steady clock, wrapping like the terminal's stamps.
std::uint32_t SteadyNowMs();

}  // namespace lmk::sim
