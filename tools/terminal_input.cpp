#include "terminal_input.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "descriptor.h"
#include "stop_signals.h"
#include "terminal_progress.h"

namespace lmk::tools {

namespace {

constexpr std::size_t kLongestLine = 1024;

// Keeps what is typed off the screen while held.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd), held_(::tcgetattr(fd, &saved_) == 0) {
    if (!held_) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    held_ = ::tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (held_) ::tcsetattr(fd_, TCSANOW, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool held_;
};

// Holds the stop signals back outside the wait itself, so that one cannot slip in between
// the check of the request and the start of the wait.
class StopsHeld {
 public:
  StopsHeld() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_BLOCK, &stops, &before_);
  }
  ~StopsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  StopsHeld(const StopsHeld&) = delete;
  StopsHeld& operator=(const StopsHeld&) = delete;

  const sigset_t& before() const { return before_; }

 private:
  sigset_t before_{};
};

// The operator's screen when `out` goes elsewhere (stderr into a log): the terminal typed
// on, if it is the session's own. -1 when there is none or `out` is the screen already.
int ScreenBesides(int fd, std::FILE* out) {
  if (::isatty(::fileno(out)) == 1 || ::tcgetsid(fd) != ::getsid(0)) return -1;
  const char* name = ::ttyname(fd);
  return name == nullptr ? -1 : ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

void Show(int screen, std::string_view text) {
  while (screen >= 0 && !text.empty()) {
    const ssize_t n = ::write(screen, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

TerminalLine ReadLine(int fd, const StopsHeld& held) {
  TerminalLine line;
  for (;;) {
    if (TakeStopRequest()) return {LineEnd::Interrupted, {}};
    pollfd ready{fd, POLLIN, 0};
    // The stop signals get through only while this waits.
    if (::ppoll(&ready, 1, nullptr, &held.before()) < 0) {
      if (errno == EINTR) continue;
      return {LineEnd::EndOfInput, {}};
    }
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      line.end = line.text.empty() ? LineEnd::EndOfInput : LineEnd::Line;
      return line;
    }
    if (c == '\n') {
      line.end = LineEnd::Line;
      return line;
    }
    if (line.text.size() < kLongestLine) line.text += c;
  }
}

}  // namespace

TerminalLine ReadTerminalLine(int fd, bool echo, std::string_view prompt, std::FILE* out) {
  const StopsHeld held;
  std::optional<EchoOff> quiet;
  if (!echo) quiet.emplace(fd);
  EraseProgressBar();
  std::fprintf(out, "%.*s", static_cast<int>(prompt.size()), prompt.data());
  std::fflush(out);
  // Else the operator would wait for a question only the log has seen.
  const Descriptor screen(ScreenBesides(fd, out));
  Show(screen.fd(), prompt);
  const TerminalLine line = ReadLine(fd, held);
  // The line end the terminal did not show: Enter without echo, or after ^C and ^D.
  if (!echo || line.end != LineEnd::Line) Show(screen.fd(), "\n");
  return line;
}

}  // namespace lmk::tools
