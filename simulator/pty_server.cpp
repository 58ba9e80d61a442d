#include "pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "line_rate.h"

namespace lmk::sim {
namespace {

// A serial port's receive FIFO hands bytes over 14 at a time (the trigger level Windows
// gives a 16550 by default), and the last ones of a burst as soon as they are in, without
// the UART's 4-character timeout. The program sees a frame end when the line brings it,
// with one wake-up for 14 bytes instead of one for each.
constexpr std::size_t kHandOver = 14;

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

timespec Until(LinePacer::Clock::time_point when) {
  const auto left =
      std::chrono::duration_cast<std::chrono::nanoseconds>(when - LinePacer::Clock::now());
  const long long ns = left.count() > 0 ? left.count() : 0;
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

std::uint32_t SteadyNowMs() { return StampOf(LinePacer::Clock::now()); }

std::uint32_t StampOf(LinePacer::Clock::time_point when) {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(when.time_since_epoch()).count());
}

LinePacer::Clock::time_point TimeOfStamp(std::uint32_t stampMs) {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(LinePacer::Clock::now().time_since_epoch());
  const auto ahead = static_cast<std::int32_t>(stampMs - static_cast<std::uint32_t>(now.count()));
  return LinePacer::Clock::time_point(now + milliseconds(ahead));
}

PtyServer::Clock::time_point PtyServer::ReadySince(std::uint32_t dueMs) const {
  return std::max(lastInput_, TimeOfStamp(dueMs));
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
  // A paced line plays hardware, whose timing the PC's other work does not disturb: its
  // wake-ups are not rounded up, and come before other programs' where that is allowed.
  if (fromProgram_.paced()) {
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    ::setpriority(PRIO_PROCESS, 0, -10);
  }
  while (!stop.Requested()) {
    Deliver(terminal);
    WriteDue(terminal);
    pollfd pfd{master_.get(), static_cast<short>(POLLIN | (unsent_.empty() ? 0 : POLLOUT)), 0};
    timespec wait{};
    const timespec* timeout = nullptr;
    if (const auto wake = NextWake(terminal)) {
      wait = Until(*wake);
      timeout = &wait;
    }
    if (ppoll(&pfd, 1, timeout, &stop.WaitMask()) < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("ppoll");
    }
    if (pfd.revents & POLLIN) {
      ReadLine();
    } else if (pfd.revents & (POLLHUP | POLLERR)) {
      throw std::runtime_error("the pseudo-terminal hung up");
    }
  }
}

std::optional<PtyServer::Clock::time_point> PtyServer::NextWake(const Terminal& terminal) const {
  std::optional<Clock::time_point> wake;
  // What the program wrote together arrives together: the terminal acts at a frame's end,
  // and one wake-up a write keeps the server off the cores meanwhile.
  if (!arriving_.empty()) wake = arriving_.back().at;
  std::optional<Clock::time_point> reply;
  if (!replying_.empty()) {
    reply = replying_.back().at;
  } else if (const auto due = terminal.NextDue()) {
    reply = TimeOfStamp(*due);
  }
  if (reply && (!wake || *reply < *wake)) wake = reply;
  return wake;
}

bool PtyServer::RatesMatch() {
  if (lineBaud_ == 0 && trace_ == nullptr) return true;
  // The program sets its rate before it writes, and may set another at any time: the rate
  // is read whenever bytes cross.
  const int now = ProgramLineRate(master_.get());
  if (now != programBaud_ && trace_ != nullptr) {
    std::string note = "the program's port is at " + (now == 0 ? std::string("an unknown rate") : std::to_string(now) + " baud");
    if (lineBaud_ != 0 && now != lineBaud_) note += ", not the terminal's " + std::to_string(lineBaud_) + ": garbage both ways";
    trace_->Note(note);
  }
  programBaud_ = now;
  return lineBaud_ == 0 || now == lineBaud_;
}

void PtyServer::ReadLine() {
  std::uint8_t buffer[256];
  const ssize_t n = ::read(master_.get(), buffer, sizeof buffer);
  if (n > 0) {
    const std::span<std::uint8_t> heard(buffer, static_cast<std::size_t>(n));
    if (!RatesMatch()) std::ranges::transform(heard, heard.begin(), Garbled);
    if (trace_ != nullptr) trace_->Received(heard);
    // The program's write took no time: its bytes start over the line now.
    const Clock::time_point written = Clock::now();
    for (ssize_t i = 0; i < n; ++i) arriving_.push_back({fromProgram_.Send(written), buffer[i]});
  } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
    ThrowErrno("read");
  }
}

void PtyServer::Deliver(Terminal& terminal) {
  const Clock::time_point now = Clock::now();
  if (arriving_.empty() || arriving_.front().at > now) return;
  while (!arriving_.empty() && arriving_.front().at <= now) {
    const Crossing byte = arriving_.front();
    arriving_.pop_front();
    lastInput_ = byte.at;
    terminal.Receive(std::span<const std::uint8_t>(&byte.byte, 1), StampOf(byte.at));
  }
  // Nobody reads the record of frames here: a demo that runs all day must not grow.
  terminal.ForgetRequests();
}

void PtyServer::WriteDue(Terminal& terminal) {
  for (;;) {
    const Clock::time_point now = Clock::now();
    const std::uint32_t nowMs = StampOf(now);
    for (std::uint8_t b = 0; replying_.size() < kHandOver;) {
      const auto due = terminal.NextDue();
      if (!due || !NotAfter(*due, nowMs)) break;
      const Clock::time_point at = toProgram_.Send(ReadySince(*due));
      terminal.TakeByte(nowMs, b);
      replying_.push_back({at, b});
    }
    if (replying_.empty() || replying_.back().at > now) break;
    for (const Crossing& c : replying_) unsent_.push_back(c.byte);
    replying_.clear();
  }
  if (unsent_.empty()) return;
  std::vector<std::uint8_t> crossing = unsent_;
  if (!RatesMatch()) std::ranges::transform(crossing, crossing.begin(), Garbled);
  const ssize_t n = ::write(master_.get(), crossing.data(), crossing.size());
  if (n > 0) {
    if (trace_ != nullptr) trace_->Sent(std::span(unsent_).first(static_cast<std::size_t>(n)), true);
    unsent_.erase(unsent_.begin(), unsent_.begin() + n);
  } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
    ThrowErrno("write");
  }
}

}  // namespace lmk::sim
