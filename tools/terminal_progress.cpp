#include "terminal_progress.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace lmk::tools {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void NoteStop(int) { stopRequested = 1; }

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 40;

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A caller may start us with them blocked; one already sent is noted here.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

TerminalProgress::TerminalProgress()
    : tty_(isatty(STDERR_FILENO) == 1), start_(Clock::now()), lastDraw_(start_) {}

TerminalProgress::~TerminalProgress() { Erase(); }

void TerminalProgress::Advanced(std::uint64_t done, std::uint64_t total) {
  if (!tty_ || total == 0) return;
  const auto now = Clock::now();
  if (now - start_ < kQuietStart || (drawn_ && now - lastDraw_ < kRedrawEvery)) return;
  lastDraw_ = now;
  Draw(done, total);
}

bool TerminalProgress::AbortRequested() {
  if (stopRequested == 0) return false;
  stopRequested = 0;
  return true;
}

void TerminalProgress::Draw(std::uint64_t done, std::uint64_t total) {
  const auto percent = static_cast<int>(done >= total ? 100 : done * 100 / total);
  const int filled = percent * kBarWidth / 100;
  const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                          std::string(static_cast<std::size_t>(kBarWidth - filled), '-');
  std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
  std::fflush(stderr);
  drawn_ = true;
}

void TerminalProgress::Erase() {
  if (!drawn_) return;
  std::fprintf(stderr, "\r%*s\r", kBarWidth + 8, "");
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace lmk::tools
