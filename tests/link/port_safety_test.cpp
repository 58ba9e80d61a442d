#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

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
    if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
      const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      ::close(release[1]);
      [[maybe_unused]] const ssize_t told = ::write(ready[1], &held, 1);
      char ignored = 0;
      [[maybe_unused]] const ssize_t ended = ::read(release[0], &ignored, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_.Reset(release[1]);
    char held = 'n';
    [[maybe_unused]] const ssize_t got = ::read(ready[0], &held, 1);
    ::close(ready[0]);
    held_ = held == 'y';
  }
  ~OtherHolder() {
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

  void LinkPort(int n, const fs::path& target) const {
    fs::create_symlink(target, dir_.path() / "ports" / ("com" + std::to_string(n)));
  }

  // Opens Com n and checks the port failed at `step` for `reason`, holding nothing.
  void ExpectRefused(int n, int baud, int step, PortFailure reason) {
    const std::size_t before = test::OpenDescriptorCount();
    EXPECT_EQ(port_.OpenPort(n, baud), step);
    EXPECT_EQ(port_.LastFailure(), reason);
    EXPECT_FALSE(port_.IsOpen());
    EXPECT_EQ(test::OpenDescriptorCount(), before) << "a descriptor stayed open";
  }

  test::TempDir dir_;
  test::SteadyPump pump_;
  TermiosLine line_{dir_.path()};
  Port port_{line_, pump_};
};

TEST_F(PortSafetyTest, APortHeldByAnotherProgramIsBusy) {
  const test::PseudoTerminal pty;
  LinkPort(1, pty.slave());
  {
    const OtherHolder other(pty.slave());
    ASSERT_TRUE(other.held());
    ExpectRefused(1, 9600, kDeviceNotOpened, PortFailure::kBusy);
  }
  EXPECT_EQ(port_.OpenPort(1, 9600), kPortOpened) << "free again once the other lets go";
  EXPECT_EQ(port_.LastFailure(), PortFailure::kNone);
}

TEST_F(PortSafetyTest, DevicesThatAreNoTerminalAreNotSerial) {
  std::ofstream(dir_.path() / "plain") << "not a tty";
  fs::create_directory(dir_.path() / "folder");
  LinkPort(1, dir_.path() / "plain");
  LinkPort(2, "/dev/null");
  LinkPort(3, dir_.path() / "folder");
  for (const int n : {1, 2, 3}) {
    SCOPED_TRACE("Com " + std::to_string(n));
    ExpectRefused(n, 9600, kDeviceNotOpened, PortFailure::kNotSerial);
  }
}

TEST_F(PortSafetyTest, ALinkToNothingIsNoDevice) {
  LinkPort(4, dir_.path() / "unplugged");
  ExpectRefused(4, 9600, kDeviceNotOpened, PortFailure::kNoDevice);
}

TEST_F(PortSafetyTest, ANumberOutsideTheRangeIsNoPortChosen) {
  ExpectRefused(0, 9600, kNoSuchPort, PortFailure::kNoPortChosen);
}

TEST_F(PortSafetyTest, ARateTheLineLacksIsUnsupportedAndFreesTheDevice) {
  const test::PseudoTerminal pty;
  LinkPort(1, pty.slave());
  ExpectRefused(1, 14400, kSettingsNotSet, PortFailure::kUnsupportedSpeed);
  EXPECT_EQ(port_.OpenPort(1, 9600), kPortOpened);
}

// Root reads and writes any device whatever its mode, so the open runs in a child that
// gives up root first; the child's exit status carries the result.
TEST_F(PortSafetyTest, ADeviceWithoutPermissionSaysSo) {
  const test::PseudoTerminal pty;
  LinkPort(1, pty.slave());
  ASSERT_EQ(::chmod(pty.slave().c_str(), 0600), 0);
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(100);
      }
    } else if (::chmod(pty.slave().c_str(), 0) != 0) {
      ::_exit(101);
    }
    const std::size_t before = test::OpenDescriptorCount();
    const int step = port_.OpenPort(1, 9600);
    const bool clean = !port_.IsOpen() && test::OpenDescriptorCount() == before;
    const bool denied = step == kDeviceNotOpened && port_.LastFailure() == PortFailure::kNoPermission;
    ::_exit(denied && clean ? 0 : 102);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "100/101: no way to deny access, 102: not refused cleanly";
}

}  // namespace
}  // namespace lmk
