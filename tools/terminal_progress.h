#pragma once

#include <chrono>
#include <cstdint>

#include "work_progress.h"

namespace lmk::tools {

// A progress bar on stderr when it is a terminal and the work has taken more than a
// second; Ctrl-C (or a termination request) asks the work to stop.
class TerminalProgress : public WorkProgress {
 public:
  TerminalProgress();
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Advanced(std::uint64_t done, std::uint64_t total) override;
  bool AbortRequested() override;

 private:
  using Clock = std::chrono::steady_clock;
  void Draw(std::uint64_t done, std::uint64_t total);
  void Erase();

  bool tty_;
  bool drawn_ = false;
  Clock::time_point start_;
  Clock::time_point lastDraw_;
};

// Ctrl-C and SIGTERM are noted instead of ending the process, so the report gets its
// "Прервано оператором" line.
void CatchStopSignals();

}  // namespace lmk::tools
