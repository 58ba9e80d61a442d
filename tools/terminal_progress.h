#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "progress.h"

namespace lmk::tools {

// A progress bar on stderr when it is a terminal and the work has taken more than a
// second; Ctrl-C (or a termination request) asks the work to stop.
class TerminalProgress {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;

  TerminalProgress();
  // The bar on `out`, drawn only when `terminal`, timed by `now`.
  TerminalProgress(std::FILE* out, bool terminal, Now now);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // `done` of `total`: the bar, at most every tenth of a second.
  void Advanced(std::uint64_t done, std::uint64_t total);
  // True once when Ctrl-C was pressed; asking takes the request.
  bool AbortRequested();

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

// The same bar as the one progress interface of the library: the count of Reached draws it
// (the texts are for the window), KeepAlive takes a Ctrl-C into `abortFlag`, which the work
// reads.
class TerminalBarProgress : public Progress {
 public:
  explicit TerminalBarProgress(int& abortFlag) : abortFlag_(abortFlag) {}
  TerminalBarProgress(int& abortFlag, std::FILE* out, bool terminal, TerminalProgress::Now now)
      : abortFlag_(abortFlag), bar_(out, terminal, std::move(now)) {}

  void Doing(std::string_view) override {}
  void Reached(std::string_view, std::uint64_t done, std::uint64_t total) override { bar_.Advanced(done, total); }
  void OfferAbort(bool) override {}
  void Waiting(bool) override {}
  void Clear() override { bar_.Erase(); }
  void KeepAlive() override {
    if (bar_.AbortRequested()) abortFlag_ = 1;
  }

 private:
  int& abortFlag_;
  TerminalProgress bar_;
};

// Clears the bar on the screen, if one is drawn, so that the line printed next starts on
// an empty line. Everything the programs print goes through this first.
void EraseProgressBar();

}  // namespace lmk::tools
