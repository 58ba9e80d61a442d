#include "port.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "port_devices.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

int OpenMaster() {
  const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (fd < 0) throw std::runtime_error("posix_openpt failed");
  if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
    ::close(fd);
    throw std::runtime_error("grantpt/unlockpt failed");
  }
  return fd;
}

std::string SlaveName(int master) {
  const char* name = ::ptsname(master);
  if (name == nullptr) throw std::runtime_error("ptsname failed");
  return name;
}

// A pseudo-terminal standing in for the serial device: the test plays the terminal on
// the master side, the line opens the slave through a link TempDir/ports/comN.
class Pty {
 public:
  Pty()
      : master_(OpenMaster()),
        slavePath_(SlaveName(master_.get())),
        slave_(::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    if (slave_.get() < 0) throw std::runtime_error("cannot open " + slavePath_);
  }

  void LinkAs(const fs::path& folder, int n) const {
    fs::create_directories(folder / "ports");
    fs::create_symlink(slavePath_, folder / "ports" / ("com" + std::to_string(n)));
  }

  // Writes on the slave side until the pty takes no more: nobody reads the master, so
  // the next write through the line cannot finish.
  std::size_t FillUntilFull() const {
    const Bytes block(4096, 'f');
    std::size_t total = 0;
    // The pty moves bytes on to the master side behind our back: full means no room
    // appeared for a while.
    for (;;) {
      const ssize_t n = ::write(slave_.get(), block.data(), block.size());
      if (n > 0) {
        total += static_cast<std::size_t>(n);
        continue;
      }
      pollfd entry{slave_.get(), POLLOUT, 0};
      if (::poll(&entry, 1, 200) <= 0) return total;
    }
  }

  // Reads and drops what waits on the master side.
  void DrainMaster() const {
    std::uint8_t chunk[4096];
    for (;;) {
      pollfd entry{master_.get(), POLLIN, 0};
      if (::poll(&entry, 1, 100) <= 0) return;
      if (::read(master_.get(), chunk, sizeof chunk) <= 0) return;
    }
  }

  int slaveFd() const { return slave_.get(); }
  // The far end goes away, as a terminal switched off or a cable pulled would.
  void HangUp() { master_.Close(); }

  termios Settings() const {
    termios line{};
    if (::tcgetattr(slave_.get(), &line) != 0) throw std::runtime_error("tcgetattr");
    return line;
  }

  void Send(const Bytes& bytes) const {
    ASSERT_EQ(::write(master_.get(), bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }

  // Up to `count` bytes that arrive within two seconds.
  Bytes Receive(std::size_t count) const {
    Bytes got;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    while (got.size() < count && Clock::now() < deadline) {
      pollfd entry{master_.get(), POLLIN, 0};
      if (::poll(&entry, 1, 50) <= 0) continue;
      std::uint8_t chunk[512];
      const ssize_t n = ::read(master_.get(), chunk, std::min(sizeof chunk, count - got.size()));
      if (n > 0) got.insert(got.end(), chunk, chunk + n);
    }
    return got;
  }

 private:
  Fd master_;
  std::string slavePath_;
  Fd slave_;
};

using test::SteadyPump;

class PortTest : public ::testing::Test {
 protected:
  void SetUp() override { pty_.LinkAs(dir_.path(), 1); }

  test::TempDir dir_;
  Pty pty_;
  SteadyPump pump_;
  TermiosLine line_{dir_.path()};
  Port port_{line_, pump_};
};

TEST(PortDeviceTest, BuiltInTableNamesTheUsualLinuxDevices) {
  const test::TempDir empty;
  const struct {
    int n;
    const char* device;
  } cases[] = {
      {1, "/dev/ttyS0"},
      {4, "/dev/ttyS3"},
      {5, "/dev/ttyUSB0"},
      {12, "/dev/ttyUSB7"},
      {13, "/dev/ttyACM0"},
      {16, "/dev/ttyACM3"},
      {0, ""},
      {17, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PortDevice(c.n, empty.path()), fs::path(c.device)) << "Com " << c.n;
  }
}

TEST(PortDeviceTest, AnEntryInPortsWinsEvenWhenItLeadsNowhere) {
  const test::TempDir dir;
  fs::create_directories(dir.path() / "ports");
  fs::create_symlink(dir.path() / "absent", dir.path() / "ports" / "com3");
  std::ofstream(dir.path() / "ports" / "com14") << "x";

  EXPECT_EQ(PortDevice(3, dir.path()), dir.path() / "ports" / "com3");
  EXPECT_EQ(PortDevice(14, dir.path()), dir.path() / "ports" / "com14");
  EXPECT_EQ(PortDevice(4, dir.path()), fs::path("/dev/ttyS3"));
}

TEST_F(PortTest, EveryPortNumberOpensItsOwnDevice) {
  for (const int n : {2, 9, 10, 12, 13, 16}) {
    SCOPED_TRACE("Com " + std::to_string(n));
    pty_.LinkAs(dir_.path(), n);
    ASSERT_EQ(port_.OpenPort(n, 9600), 0);
    EXPECT_EQ(port_.WriteBytes(Bytes{static_cast<std::uint8_t>(n)}), 0);
    EXPECT_EQ(pty_.Receive(1), Bytes{static_cast<std::uint8_t>(n)});
    port_.ClosePort();
  }
}

TEST_F(PortTest, ClosingTwiceIsHarmlessAndWritesNeedAnOpenPort) {
  std::uint8_t byte = 0;
  EXPECT_EQ(port_.WriteBytes(Bytes{0x41}), -1);
  EXPECT_EQ(port_.WriteByte(0x41), -1);
  EXPECT_EQ(port_.ReadByte(byte), 0);

  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  port_.ClosePort();
  port_.ClosePort();
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(port_.WriteBytes(Bytes{0x41}), -1);

  EXPECT_EQ(port_.OpenPort(1, 9600), 0);
}

// Control characters of a cooked terminal (STX, ETX, CR, LF, XON, XOFF, 0xFF and the
// rest) pass unchanged both ways, without echo.
TEST_F(PortTest, EveryByteValueCrossesTheLineUnchanged) {
  Bytes all(256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
  ASSERT_EQ(port_.OpenPort(1, 115200), 0);

  pty_.Send(all);
  Bytes read;
  std::uint8_t byte = 0;
  while (read.size() < all.size() && port_.ReadByte(byte) == 1) read.push_back(byte);
  EXPECT_EQ(read, all);

  EXPECT_EQ(port_.WriteBytes(all), 0);
  EXPECT_EQ(pty_.Receive(all.size()), all);
}

// The transmit purge of open, write and close never drops what the terminal sent.
TEST_F(PortTest, ReceivedBytesOutliveReopenAndWrite) {
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  pty_.Send(Bytes{'A', 'B'});
  port_.ClosePort();
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  ASSERT_EQ(port_.WriteByte('x'), 0);

  std::uint8_t byte = 0;
  ASSERT_EQ(port_.ReadByte(byte), 1);
  EXPECT_EQ(byte, 'A');
  ASSERT_EQ(port_.ReadByte(byte), 1);
  EXPECT_EQ(byte, 'B');
}

// Bytes arrive in bursts larger than what the line takes from the driver at once, and a
// second burst lands while the first is still being read.
TEST_F(PortTest, BurstsComeOutWholeAndInOrder) {
  Bytes first(1000);
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes second{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};
  ASSERT_EQ(port_.OpenPort(1, 115200), 0);

  pty_.Send(first);
  Bytes read;
  std::uint8_t byte = 0;
  while (read.size() < 300 && port_.ReadByte(byte) == 1) read.push_back(byte);
  pty_.Send(second);
  while (port_.ReadByte(byte) == 1) read.push_back(byte);

  Bytes expected = first;
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(read, expected);
}

// Reads told that more bytes are coming than ever come (a length byte that lies, a terminal
// that stops mid-frame) still hand out every byte that came, in order, and then report
// silence; so do those that follow more bytes than one read of the driver takes.
TEST_F(PortTest, AnnouncedBytesThatNeverComeLoseNothing) {
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  const Bytes few{0x02, 0xF0, 'a', 'b'};
  pty_.Send(few);
  Bytes read;
  std::uint8_t byte = 0;
  while (port_.ReadByte(byte, 250) == 1) read.push_back(byte);
  EXPECT_EQ(read, few);

  Bytes many(300);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<std::uint8_t>(i * 11);
  pty_.Send(many);
  read.clear();
  while (port_.ReadByte(byte, many.size() + 10 - read.size()) == 1) read.push_back(byte);
  EXPECT_EQ(read, many);
}

// A pause owed before a read holds the bytes that come meanwhile until it ends, and the read
// timeout counts from its end: a silent line still waits that long after it.
TEST_F(PortTest, BytesThatComeDuringAPauseWaitForItsEnd) {
  ASSERT_EQ(port_.OpenPort(1, 115200), 0);
  const std::uint32_t start = pump_.TickMs();
  PumpWait(pump_, 40);
  const std::uint32_t pauseEnd = pump_.TickMs();
  pty_.Send({0x06});
  std::uint8_t byte = 0;
  ASSERT_EQ(port_.ReadByte(byte), kByteRead);
  EXPECT_EQ(byte, 0x06);
  EXPECT_GE(SteadyTickMs() - start, pauseEnd - start);

  PumpWait(pump_, 40);
  const std::uint32_t silentFrom = pump_.TickMs();
  EXPECT_EQ(port_.ReadByte(byte), kNoByte);
  EXPECT_GE(SteadyTickMs() - silentFrom, ReadTimeoutMs(115200));
}

// What the line took ahead from one device is never read from the next one it opens.
TEST_F(PortTest, BytesTakenAheadStayWithTheirPort) {
  Pty other;
  other.LinkAs(dir_.path(), 2);
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  pty_.Send(Bytes{'A', 'B', 'C'});
  std::uint8_t byte = 0;
  ASSERT_EQ(port_.ReadByte(byte), 1);
  EXPECT_EQ(byte, 'A');
  port_.ClosePort();

  ASSERT_EQ(port_.OpenPort(2, 9600), 0);
  other.Send(Bytes{'x'});
  ASSERT_EQ(port_.ReadByte(byte), 1);
  EXPECT_EQ(byte, 'x');
  EXPECT_EQ(port_.ReadByte(byte), 0);
}

// Two reads in a row, so that one late wake-up of a loaded two-core machine (tens of ms,
// which broke a bound of one read + 25 ms) shares the slack with the other: 120 ms over
// the two still tells every rate's timeout from the 200 ms of a rate the table lacks.
TEST_F(PortTest, SilentLineReadGivesUpAfterThePerBaudTimeout) {
  const struct {
    int baud;
    speed_t speed;
    double timeoutMs;
  } cases[] = {
      {1200, B1200, 100},
      {9600, B9600, 40},
      {38400, B38400, 28},
      {57600, B57600, 20},
      {115200, B115200, 117},
      {230400, B230400, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baud);
    ASSERT_EQ(port_.OpenPort(1, c.baud), 0);
    const termios settings = pty_.Settings();
    EXPECT_EQ(::cfgetospeed(&settings), c.speed);

    std::uint8_t byte = 0;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(port_.ReadByte(byte), 0);
    EXPECT_GE(MsSince(start), c.timeoutMs - 1);
    EXPECT_EQ(port_.ReadByte(byte), 0);
    const double elapsed = MsSince(start);
    EXPECT_GE(elapsed, 2 * (c.timeoutMs - 1));
    EXPECT_LE(elapsed, 2 * c.timeoutMs + 120);
    port_.ClosePort();
  }
}

// A read that fails (the far end hung up) counts as silence and lasts as long as silence.
TEST_F(PortTest, AHungUpLineReadsAsSilence) {
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  pty_.HangUp();
  std::uint8_t byte = 0;
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(port_.ReadByte(byte), 0);
  EXPECT_GE(MsSince(start), 40 - 1);
}

// A line that takes no more bytes (the other side stopped reading, or flow control holds
// it) fails the write after its bound instead of hanging; it works again once drained.
TEST_F(PortTest, AWriteThatCannotFinishFailsAfterItsBound) {
  constexpr std::uint32_t kBaseMs = 300;
  TermiosLine heldLine(dir_.path(), kBaseMs);
  Port held(heldLine, pump_);
  ASSERT_EQ(held.OpenPort(1, 9600), 0);
  ASSERT_GT(pty_.FillUntilFull(), 0u);

  const Bytes frame{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};
  const double bound = WriteBoundMs(frame.size(), 9600, kBaseMs);
  // Straight to the line: the port's transmit purge would drop the filler first.
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(heldLine.Write(frame));
  const double elapsed = MsSince(start);
  EXPECT_GE(elapsed, bound);
  // Wide, as a loaded two-core machine wakes late (a bound + 150 ms broke): it still tells
  // the 300 ms asked for from the line's 2 s default.
  EXPECT_LE(elapsed, bound + 1000);

  pty_.DrainMaster();
  EXPECT_EQ(held.WriteBytes(frame), 0);
  EXPECT_EQ(pty_.Receive(frame.size()), frame);
}

// Linux starts a tty with XON/XOFF on; left on, 0x11 and 0x13 in a frame would vanish.
TEST_F(PortTest, SoftwareFlowControlIsOffWhileOpen) {
  termios line = pty_.Settings();
  line.c_iflag |= IXON | IXOFF;
  ASSERT_EQ(::tcsetattr(pty_.slaveFd(), TCSANOW, &line), 0);
  ASSERT_EQ(port_.OpenPort(1, 9600), 0);
  EXPECT_EQ(pty_.Settings().c_iflag & (IXON | IXOFF), 0u);
  pty_.Send(Bytes{0x13, 0x11, 0x13});
  for (const std::uint8_t expected : {0x13, 0x11, 0x13}) {
    std::uint8_t byte = 0;
    ASSERT_EQ(port_.ReadByte(byte), 1);
    EXPECT_EQ(byte, expected);
  }
}

TEST_F(PortTest, ReopensAfterCloseManyTimes) {
  Bytes sent;
  for (std::uint8_t i = 0; i < 20; ++i) {
    ASSERT_EQ(port_.OpenPort(1, 9600), 0) << int{i};
    ASSERT_EQ(port_.WriteByte(i), 0);
    sent.push_back(i);
    port_.ClosePort();
  }
  EXPECT_EQ(pty_.Receive(sent.size()), sent);
}

TEST(WriteBoundTest, FixedPartPlusTwiceTheWireTime) {
  EXPECT_EQ(WriteBoundMs(0, 9600), kWriteBoundBaseMs);
  EXPECT_EQ(WriteBoundMs(96, 9600), kWriteBoundBaseMs + 200);
  EXPECT_EQ(WriteBoundMs(1, 115200, 300), 300u + 2);
}

}  // namespace
}  // namespace lmk
