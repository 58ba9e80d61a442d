#include "pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace lmk::sim {
namespace {

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

UniqueFd OpenMaster() {
  UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!master.valid()) ThrowErrno("posix_openpt");
  if (grantpt(master.get()) != 0) ThrowErrno("grantpt");
  if (unlockpt(master.get()) != 0) ThrowErrno("unlockpt");
  const int flags = fcntl(master.get(), F_GETFL);
  if (flags < 0 || fcntl(master.get(), F_SETFL, flags | O_NONBLOCK) != 0) ThrowErrno("fcntl");
  return master;
}

std::string SlaveName(int master) {
  char name[128];
  if (ptsname_r(master, name, sizeof name) != 0) ThrowErrno("ptsname_r");
  return name;
}

UniqueFd OpenRawSlave(const std::string& path) {
  UniqueFd slave(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!slave.valid()) ThrowErrno("open slave");
  termios tio{};
  if (tcgetattr(slave.get(), &tio) != 0) ThrowErrno("tcgetattr");
  cfmakeraw(&tio);
  if (tcsetattr(slave.get(), TCSANOW, &tio) != 0) ThrowErrno("tcsetattr");
  return slave;
}

std::filesystem::path MakeLink(const std::filesystem::path& folder, int port,
                               const std::string& target) {
  const auto dir = folder / "ports";
  std::filesystem::create_directories(dir);
  const auto link = dir / ("com" + std::to_string(port));
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(link))) {
    std::filesystem::remove(link);
  }
  std::filesystem::create_symlink(target, link);
  return link;
}

timespec Milliseconds(std::int32_t ms) {
  return {ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
}

timespec Until(PtyPacer::Clock::time_point when) {
  const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
      when - PtyPacer::Clock::now());
  const long long ns = left.count() > 0 ? left.count() : 0;
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

PtyPacer::Clock::time_point PtyServer::ReadySince(std::uint32_t dueMs) const {
  const auto now = PtyPacer::Clock::now();
  const auto due = now - std::chrono::milliseconds(SteadyNowMs() - dueMs);
  return std::max(lastInput_, due);
}

std::uint32_t SteadyNowMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

PtyServer::PtyServer(const std::filesystem::path& folder, int port)
    : master_(OpenMaster()),
      slavePath_(SlaveName(master_.get())),
      slave_(OpenRawSlave(slavePath_)),
      link_(MakeLink(folder, port, slavePath_)) {}

PtyServer::~PtyServer() {
  std::error_code ec;
  if (std::filesystem::read_symlink(link_, ec) == slavePath_) std::filesystem::remove(link_, ec);
}

void PtyServer::Serve(Terminal& terminal, const StopSignals& stop) {
  while (!stop.Requested()) {
    WriteDue(terminal);
    pollfd pfd{master_.get(), static_cast<short>(POLLIN | (unsent_.empty() ? 0 : POLLOUT)), 0};
    timespec wait{};
    const timespec* timeout = nullptr;
    if (const auto due = terminal.NextDue()) {
      const auto ahead = static_cast<std::int32_t>(*due - SteadyNowMs());
      wait = Milliseconds(ahead > 0 ? ahead : 0);
      if (ahead <= 0 && pacer_.paced()) wait = Until(pacer_.Arrival(ReadySince(*due)));
      timeout = &wait;
    }
    if (ppoll(&pfd, 1, timeout, &stop.WaitMask()) < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("ppoll");
    }
    if (pfd.revents & POLLIN) {
      ReadInto(terminal);
    } else if (pfd.revents & (POLLHUP | POLLERR)) {
      throw std::runtime_error("the pseudo-terminal hung up");
    }
  }
}

void PtyServer::ReadInto(Terminal& terminal) {
  std::uint8_t buffer[256];
  const ssize_t n = ::read(master_.get(), buffer, sizeof buffer);
  if (n > 0) {
    lastInput_ = PtyPacer::Clock::now();
    terminal.Receive(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)),
                     SteadyNowMs());
    // Nobody reads the record of frames here: a demo that runs all day must not grow.
    terminal.ForgetRequests();
  } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
    ThrowErrno("read");
  }
}

void PtyServer::WriteDue(Terminal& terminal) {
  const std::uint32_t now = SteadyNowMs();
  for (std::uint8_t b = 0;;) {
    const auto due = terminal.NextDue();
    if (!due || !NotAfter(*due, now)) break;
    if (!pacer_.Take(PtyPacer::Clock::now(), ReadySince(*due))) break;
    terminal.TakeByte(now, b);
    unsent_.push_back(b);
  }
  if (unsent_.empty()) return;
  const ssize_t n = ::write(master_.get(), unsent_.data(), unsent_.size());
  if (n > 0) {
    unsent_.erase(unsent_.begin(), unsent_.begin() + n);
  } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
    ThrowErrno("write");
  }
}

}  // namespace lmk::sim
