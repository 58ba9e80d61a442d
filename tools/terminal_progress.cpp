/*
 * Draws a text progress bar that stays hidden for the first second and then redraws at most every
 * 100 ms. A file-wide pointer marks the one bar on screen. Drawing another bar, or calling
 * EraseProgressBar, clears that bar first, so the next output starts on a clean line.
 */
#include "terminal_progress.h"

#include <unistd.h>

#include <string>

#include "stop_signals.h"

namespace lmk::tools {

namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 40;
// "\r[" bar "] 100%": the widest line a bar takes.
constexpr int kLineWidth = kBarWidth + 8;

// The bar that is on the screen now; one at a time.
TerminalProgress* drawnBar = nullptr;

}  // namespace

TerminalProgress::TerminalProgress()
    : TerminalProgress(stderr, isatty(STDERR_FILENO) == 1, [] { return Clock::now(); }) {}

TerminalProgress::TerminalProgress(std::FILE* out, bool terminal, Now now)
    : out_(out), tty_(terminal), now_(std::move(now)), start_(now_()), lastDraw_(start_) {}

TerminalProgress::~TerminalProgress() { Erase(); }

void TerminalProgress::Advanced(std::uint64_t done, std::uint64_t total) {
  if (!tty_ || total == 0) return;
  const auto now = now_();
  if (now - start_ < kQuietStart || (drawn_ && now - lastDraw_ < kRedrawEvery)) return;
  lastDraw_ = now;
  Draw(done, total);
}

bool TerminalProgress::AbortRequested() { return TakeStopRequest(); }

void TerminalProgress::Draw(std::uint64_t done, std::uint64_t total) {
  if (drawnBar != nullptr && drawnBar != this) drawnBar->Erase();
  // Integer percent, capped at 100 when done reaches or passes total: 3 of 8 gives 37, and 37 * 40
  // / 100 fills 14 of the 40 cells.
  const auto percent = static_cast<int>(done >= total ? 100 : done * 100 / total);
  const int filled = percent * kBarWidth / 100;
  const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                          std::string(static_cast<std::size_t>(kBarWidth - filled), '-');
  std::fprintf(out_, "\r[%s] %3d%%", bar.c_str(), percent);
  std::fflush(out_);
  drawn_ = true;
  drawnBar = this;
}

void TerminalProgress::Erase() {
  // The pointer is dropped even when nothing is drawn, so a destroyed bar never stays in drawnBar.
  if (drawnBar == this) drawnBar = nullptr;
  if (!drawn_) return;
  std::fprintf(out_, "\r%*s\r", kLineWidth, "");
  std::fflush(out_);
  drawn_ = false;
}

void EraseProgressBar() {
  if (drawnBar != nullptr) drawnBar->Erase();
}

}  // namespace lmk::tools
