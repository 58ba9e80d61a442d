/*
 * Tests that every refused open of a serial port reports its step and reason and leaves nothing
 * held. Devices are reached through links ports/comN that point at a pseudo-terminal, a missing
 * file, a plain file, /dev/null or a folder. OtherHolder forks a child that opens the device and
 * locks it exclusively. The child answers through one pipe whether the lock took, then keeps the
 * lock until the parent closes the other pipe. After each refused case, Com 1 must open again.
 */
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "port.h"
#include "process_resources.h"
#include "pseudo_terminal.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor it owns when destroyed or reset. -1 means none is held, and Reset with no
// argument only closes.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  ~OwnedFd() { Reset(); }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  int get() const { return fd_; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// Another program holding the device as this program would: locked and exclusive, until
// the object goes.
class OtherHolder {
 public:
  explicit OtherHolder(const fs::path& device) {
    int ready[2];
    int release[2];
    // ready carries the child's one-byte answer, and release holds the child until the parent's
    // write end closes.
    if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      // O_NONBLOCK keeps the open from waiting on the device. The lock is tried without waiting,
      // and 'y' is sent only when both succeed.
      const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
      const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      ::close(release[1]);
      // With its own copy of release's write end closed, the child's read below can only end when
      // the parent closes its copy.
      [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
      char ignored = 0;
      // Blocks until release closes. _exit then ends the child, and the lock goes with its
      // descriptor.
      [[maybe_unused]] const ssize_t ended = ::read(release[0], &ignored, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    // The parent keeps only release's write end. Its read end of ready is closed once the answer
    // is in.
    release_.Reset(release[1]);
    char held = 'n';
    // If the child ends without answering, the read gets nothing and held stays 'n'.
    [[maybe_unused]] const ssize_t got = ::read(ready[0], &held, 1);
    ::close(ready[0]);
    held_ = held == 'y';
  }
  ~OtherHolder() {
    // Closing the write end first lets the child's read return, so waitpid does not wait forever.
    release_.Reset();
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  OwnedFd release_;
  bool held_ = false;
};

class PortSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_.path() / "ports"); }

  // Makes ports/comN a symbolic link to target, which is where the line under test looks for Com
  // n.
  void LinkPort(int n, const fs::path& target) const {
    fs::create_symlink(target, dir_.path() / "ports" / ("com" + std::to_string(n)));
  }

  test::TempDir dir_;
  test::SteadyPump pump_;
  // Built after dir_ by declaration order, so it takes the folder that already exists.
  TermiosLine line_{dir_.path()};
  Port port_{line_, pump_};
};

// Every way an open is refused: the step it fails at, the reason the user is told, and
// nothing held afterwards: no port, no descriptor, no write.
TEST_F(PortSafetyTest, RefusedOpensSayWhyAndHoldNothing) {
  const test::PseudoTerminal pty;
  std::ofstream(dir_.path() / "plain") << "not a tty";
  fs::create_directory(dir_.path() / "folder");
  LinkPort(1, pty.slave());
  LinkPort(2, dir_.path() / "unplugged");
  LinkPort(3, dir_.path() / "plain");
  LinkPort(4, "/dev/null");
  LinkPort(5, dir_.path() / "folder");
  // A second port on its own line, used by the last case to hold Com 1 from inside this program.
  TermiosLine firstLine(dir_.path());
  Port first(firstLine, pump_);

  const struct {
    const char* name;
    int n;
    int baud;
    int step;
    PortFailure reason;
    std::function<std::unique_ptr<OtherHolder>()> holder;  // someone holding Com 1 meanwhile
  } cases[] = {
      {"number 0", 0, 9600, kNoSuchPort, PortFailure::kNoPortChosen, {}},
      {"number 17", 17, 9600, kNoSuchPort, PortFailure::kNoPortChosen, {}},
      {"number -1", -1, 9600, kNoSuchPort, PortFailure::kNoPortChosen, {}},
      {"link to nothing", 2, 9600, kDeviceNotOpened, PortFailure::kNoDevice, {}},
      {"plain file", 3, 9600, kDeviceNotOpened, PortFailure::kNotSerial, {}},
      {"/dev/null", 4, 9600, kDeviceNotOpened, PortFailure::kNotSerial, {}},
      {"folder", 5, 9600, kDeviceNotOpened, PortFailure::kNotSerial, {}},
      {"rate the line lacks", 1, 14400, kSettingsNotSet, PortFailure::kUnsupportedSpeed, {}},
      {"held by another program", 1, 9600, kDeviceNotOpened, PortFailure::kBusy,
       [&] { return std::make_unique<OtherHolder>(pty.slave()); }},
      {"held by this program's other port", 1, 9600, kDeviceNotOpened, PortFailure::kBusy,
       [&] {
         // first now holds Com 1. Returning no OtherHolder skips the held() check.
         EXPECT_EQ(first.OpenPort(1, 9600), kPortOpened);
         return std::unique_ptr<OtherHolder>();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The holder lives only through this block, so Com 1 is free for the open after it.
      const auto holder = c.holder ? c.holder() : nullptr;
      if (holder) {
        ASSERT_TRUE(holder->held());
      }
      // Counted after the holder is made, so only a descriptor left by the refused open changes
      // the count.
      const std::size_t before = test::OpenDescriptorCount();
      EXPECT_EQ(port_.OpenPort(c.n, c.baud), c.step);
      EXPECT_EQ(port_.LastFailure(), c.reason);
      EXPECT_FALSE(port_.IsOpen());
      EXPECT_EQ(test::OpenDescriptorCount(), before) << "a descriptor stayed open";
      EXPECT_EQ(port_.WriteBytes(std::vector<std::uint8_t>{0x41}), kPortWriteFailed);
      // Releases Com 1 after the case that opened first. In every other round it closes a port
      // that never opened.
      first.ClosePort();
    }
    // Com 1 is free again once the holder lets go, and after a rate it refused.
    EXPECT_EQ(port_.OpenPort(1, 9600), kPortOpened);
    // A successful open clears the reason left by the refused one.
    EXPECT_EQ(port_.LastFailure(), PortFailure::kNone);
    port_.ClosePort();
  }
}

// Root reads and writes any device whatever its mode, so the open runs in a child that
// gives up root first; the child's exit status carries the result.
TEST_F(PortSafetyTest, ADeviceWithoutPermissionSaysSo) {
  const test::PseudoTerminal pty;
  LinkPort(1, pty.slave());
  // Only the owner may use the slave, and the folder is open to others so an unprivileged child
  // can still follow the link.
  ASSERT_EQ(::chmod(pty.slave().c_str(), 0600), 0);
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // Under root, the child drops supplementary groups, then its group, then its user. Group comes
    // before user because after setuid it can no longer change its group. Otherwise it removes
    // every permission bit from the device.
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(100);
      }
    } else if (::chmod(pty.slave().c_str(), 0) != 0) {
      ::_exit(101);
    }
    const std::size_t before = test::OpenDescriptorCount();
    const int step = port_.OpenPort(1, 9600);
    // The same checks as the parent cases: the port is not open and the descriptor count is
    // unchanged.
    const bool clean = !port_.IsOpen() && test::OpenDescriptorCount() == before;
    const bool denied = step == kDeviceNotOpened && port_.LastFailure() == PortFailure::kNoPermission;
    ::_exit(denied && clean ? 0 : 102);
  }
  int status = 0;
  // The exit code is the only result the parent gets from the child; 0 means refused for
  // permission and left clean.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "100/101: no way to deny access, 102: not refused cleanly";
}

}  // namespace
}  // namespace lmk
