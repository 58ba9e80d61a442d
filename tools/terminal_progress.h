#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "work_progress.h"

namespace lmk::tools {

// A progress bar on stderr when it is a terminal and the work has taken more than a
// second; Ctrl-C (or a termination request) asks the work to stop.
class TerminalProgress : public WorkProgress {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  TerminalProgress();
  // The bar on `out`, drawn only when `terminal`, timed by `now`.
  TerminalProgress(std::FILE* out, bool terminal, Now now);
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Advanced(std::uint64_t done, std::uint64_t total) override;
  bool AbortRequested() override;

  // Clears the bar's line; the next Advanced draws it again.
  void Erase();

 private:
  void Draw(std::uint64_t done, std::uint64_t total);

  std::FILE* out_;
  bool tty_;
  Now now_;
  bool drawn_ = false;
  Clock::time_point start_;
  Clock::time_point lastDraw_;
};

// Clears the bar on the screen, if one is drawn, so that the line printed next starts on
// an empty line. Everything the programs print goes through this first.
void EraseProgressBar();

}  // namespace lmk::tools
