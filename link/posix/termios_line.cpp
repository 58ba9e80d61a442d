#include "termios_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include "baud_rates.h"
#include "port_devices.h"
#include "real_time_pump.h"

namespace lmk {
namespace {

using Clock = std::chrono::steady_clock;

// The driver's constant for each rate of the program's list.
constexpr std::optional<speed_t> SpeedOf(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return std::nullopt;
  }
}

static_assert(std::ranges::all_of(kBaudRates, [](int rate) { return SpeedOf(rate).has_value(); }),
              "every rate of the list needs its driver constant");

// Raw 8N1 with the line discipline out of the way. Software flow control goes too: Linux
// starts every tty with XON/XOFF on, and a frame's check byte may be 0x11 or 0x13.
// Hardware flow control, control lines and special characters keep what the driver reports.
void MakeRaw8N1(termios& line) {
  line.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                         ICRNL | INPCK | IXON | IXOFF | IXANY);
  line.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  line.c_lflag &=
      ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
  line.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
  line.c_cflag |= CS8 | CREAD | CLOCAL;
  // The driver never waits on a read: poll carries the timeout.
  line.c_cc[VMIN] = 0;
  line.c_cc[VTIME] = 0;
}

// Why the device would not open, from the open's errno.
PortFailure FailureOfOpen(int error) {
  switch (error) {
    case ENOENT: case ENOTDIR: case ELOOP: case ENXIO: case ENODEV: case EIO:
      return PortFailure::kNoDevice;
    case EACCES: case EPERM: case EROFS:
      return PortFailure::kNoPermission;
    case EBUSY: case EAGAIN:
      return PortFailure::kBusy;
    case EISDIR:
      return PortFailure::kNotSerial;
    default:
      return PortFailure::kOpenFailed;
  }
}

// A failing settings call: a device gone or no terminal tell the user more than the step.
PortFailure FailureOfSetup(int error) {
  switch (error) {
    case EIO: case ENXIO: case ENODEV: return PortFailure::kNoDevice;
    case ENOTTY: return PortFailure::kNotSerial;
    default: return PortFailure::kSetupFailed;
  }
}

// The rate the driver keeps, compared after the set: a driver may drop a rate it lacks
// and still report success.
bool KeptSpeed(int fd, speed_t speed) {
  termios now{};
  return ::tcgetattr(fd, &now) == 0 && ::cfgetospeed(&now) == speed;
}

LineOpening ConfigureLine(int fd, int baud) {
  termios line{};
  if (::tcgetattr(fd, &line) != 0) return {4, FailureOfSetup(errno)};
  const std::optional<speed_t> speed = SpeedOf(baud);
  if (!speed) return {5, PortFailure::kUnsupportedSpeed};
  MakeRaw8N1(line);
  if (::cfsetispeed(&line, *speed) != 0 || ::cfsetospeed(&line, *speed) != 0) {
    return {5, PortFailure::kUnsupportedSpeed};
  }
  if (::tcsetattr(fd, TCSANOW, &line) != 0) {
    return {5, errno == EINVAL ? PortFailure::kUnsupportedSpeed : FailureOfSetup(errno)};
  }
  if (!KeptSpeed(fd, *speed)) return {5, PortFailure::kUnsupportedSpeed};
  return {};
}

// How long `count` bytes take on the wire at `baud` (8N1: ten bits a byte).
Clock::duration WireTime(std::size_t count, int baud) {
  if (baud <= 0) return {};
  return std::chrono::nanoseconds(std::int64_t{10'000'000'000} * static_cast<std::int64_t>(count) /
                                  baud);
}

// A poll that returns later than this slept until bytes came; sooner, they were waiting.
constexpr auto kPollSlept = std::chrono::microseconds(100);

// Whole milliseconds left, rounded up; 0 once the deadline has passed.
int MsLeft(Clock::time_point deadline) {
  const Clock::duration left = deadline - Clock::now();
  if (left <= Clock::duration::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// The events that showed on `fd`, 0 when the deadline came first.
short PollUntil(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, MsLeft(deadline));
    if (ready > 0) return entry.revents;
    if (ready == 0 || errno != EINTR) return 0;
  }
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) return false;
    if (MsLeft(deadline) == 0 || (PollUntil(fd, POLLOUT, deadline) & POLLOUT) == 0) return false;
  }
  return true;
}

// Waits until the driver has sent what was written, so that the transmit purge before
// the next write cannot cut it short.
bool WaitSent(int fd, int baud, Clock::time_point deadline) {
  for (;;) {
    int queued = 0;
    if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return true;
    if (Clock::now() >= deadline) return false;
    // Nothing signals an empty queue: sleep about as long as the queued bytes take.
    const auto wire = std::chrono::microseconds(std::int64_t{queued} * 10'000'000 / baud);
    std::this_thread::sleep_for(std::clamp(wire, std::chrono::microseconds(100),
                                           std::chrono::microseconds(10'000)));
  }
}

// A pseudo-terminal has no queue of its own and hands written bytes straight to its
// master, where a flush would still catch them in flight: purge only what the driver
// reports as queued.
void PurgeQueued(int fd) {
  int queued = 0;
  if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued > 0) ::tcflush(fd, TCOFLUSH);
}

}  // namespace

std::uint32_t WriteBoundMs(std::size_t count, int baud, std::uint32_t baseMs) {
  if (baud <= 0) return baseMs;
  const auto rate = static_cast<std::uint64_t>(baud);
  const std::uint64_t wireMs = (std::uint64_t{count} * 10 * 1000 + rate - 1) / rate;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(
      std::uint64_t{baseMs} + 2 * wireMs, std::numeric_limits<std::uint32_t>::max()));
}

TermiosLine::TermiosLine(std::filesystem::path folder, std::uint32_t writeBaseMs)
    : folder_(std::move(folder)), writeBaseMs_(writeBaseMs) {}

std::unique_ptr<TermiosLine> TermiosLine::OnDevice(std::filesystem::path device) {
  auto line = std::make_unique<TermiosLine>();
  line->device_ = std::move(device);
  return line;
}

int TermiosLine::Open(int port, int baud) {
  Close();
  const LineOpening opened = OpenDevice(port, baud);
  failure_ = opened.failure;
  return opened.step;
}

LineOpening TermiosLine::OpenDevice(int port, int baud) {
  const std::filesystem::path device = device_.empty() ? PortDevice(port, folder_) : device_;
  if (device.empty()) return {3, PortFailure::kNoPortChosen};
  // Non-blocking, so that a missing carrier cannot hang the open; reads and writes poll.
  Tty tty(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (tty.fd() < 0) return {3, FailureOfOpen(errno)};
  if (::isatty(tty.fd()) == 0) return {3, PortFailure::kNotSerial};
  if (!tty.TakeExclusive()) return {3, PortFailure::kBusy};
  const LineOpening setup = ConfigureLine(tty.fd(), baud);
  if (setup.step != 0) return setup;
  // Read and write timeouts (steps 6 and 7) and queue sizes have no termios counterpart:
  // ReadByte polls for ReadTimeoutMs(baud), Write for WriteBoundMs.
  PurgeQueued(tty.fd());
  tty_ = std::move(tty);
  // The reads sleep until a frame's rest has crossed: that wake-up should not come later
  // than asked (the thread's default timer slack is 50 us, a third of a byte at 115200).
  ::prctl(PR_SET_TIMERSLACK, 1UL);
  baud_ = baud;
  return {};
}

void TermiosLine::Close() {
  readAhead_.Clear();
  crossed_ = {};
  lastReadFull_ = false;
  if (!IsOpen()) return;
  PurgeQueued(tty_.fd());
  tty_ = Tty{};
}

void TermiosLine::PurgeTransmit() {
  if (IsOpen()) PurgeQueued(tty_.fd());
}

bool TermiosLine::Write(std::span<const std::uint8_t> bytes) {
  if (!IsOpen()) return false;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(WriteBoundMs(bytes.size(), baud_, writeBaseMs_));
  return WriteAll(tty_.fd(), bytes, deadline) && WaitSent(tty_.fd(), baud_, deadline);
}

void TermiosLine::AwaitExpected(std::size_t expected, Clock::time_point deadline) const {
  if (expected <= 1 || lastReadFull_ || baud_ <= 0) return;
  const Clock::time_point crossed = std::min(crossed_ + WireTime(expected, baud_), deadline);
  if (crossed > Clock::now()) SleepUntil(crossed);
}

void TermiosLine::NoteCrossing(std::size_t count, std::optional<Clock::time_point> woke) {
  crossed_ = woke ? *woke : std::min(Clock::now(), crossed_ + WireTime(count, baud_));
}

bool TermiosLine::ReadByte(std::uint8_t& byte) {
  const std::size_t expected = std::exchange(expected_, 0);
  const Clock::time_point held = std::exchange(heldUntil_, {});
  if (!IsOpen()) return false;
  if (readAhead_.Take(byte)) {
    SleepOff(held);
    return true;
  }
  const Clock::time_point deadline =
      std::max(Clock::now(), held) + std::chrono::milliseconds(ReadTimeoutMs(baud_));
  // The driver hands a frame over in bursts of a few bytes: one wake-up for its rest, not
  // one for each burst.
  AwaitExpected(expected, deadline);
  for (;;) {
    const Clock::time_point polled = Clock::now();
    const short events = PollUntil(tty_.fd(), POLLIN, deadline);
    if (events == 0) return false;
    const Clock::time_point woke = Clock::now();
    // Bytes that came during a pause wait for its end.
    SleepOff(held);
    const std::span<std::uint8_t> room = readAhead_.Room();
    const ssize_t got = ::read(tty_.fd(), room.data(), room.size());
    if (got > 0) {
      NoteCrossing(static_cast<std::size_t>(got),
                   woke - polled > kPollSlept ? std::optional(woke) : std::nullopt);
      lastReadFull_ = static_cast<std::size_t>(got) == room.size();
      readAhead_.Filled(static_cast<std::size_t>(got));
      return readAhead_.Take(byte);
    }
    const bool retry = got == 0 ? (events & POLLHUP) == 0 : (errno == EINTR || errno == EAGAIN);
    if (MsLeft(deadline) == 0) return false;
    if (!retry) {
      // A failing read counts as silence, and silence lasts the whole read timeout: the
      // waits' tries keep their length even on a line that hung up.
      while (::poll(nullptr, 0, MsLeft(deadline)) != 0 && MsLeft(deadline) > 0) {
      }
      return false;
    }
  }
}

TermiosLine::Tty& TermiosLine::Tty::operator=(Tty&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    exclusive_ = std::exchange(other.exclusive_, false);
  }
  return *this;
}

bool TermiosLine::Tty::TakeExclusive() {
  // The lock keeps out every program that locks too, TIOCEXCL any other non-root opener.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd_, TIOCEXCL) != 0) return false;
  exclusive_ = true;
  return true;
}

void TermiosLine::Tty::Release() {
  if (fd_ < 0) return;
  // The exclusive flag outlives this descriptor while anyone else holds the tty open.
  if (exclusive_) ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
  exclusive_ = false;
}

}  // namespace lmk
