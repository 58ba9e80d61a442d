/*
 * Runs the simulator as a child process on a pseudo-terminal. The test reaches it through the
 * ports/comN symlink, opened raw and exclusive as a client program would open it. It checks
 * identification replies over ports reopened twice, a clean exit that removes the symlink, and
 * start-up failing on bad options.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "cp1251.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "terminal_fixture.h"
#include "unique_fd.h"

namespace lmk::test {
namespace {

// The port as the program holds it: raw, exclusive until closed.
class RawPort {
 public:
  explicit RawPort(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (!fd_.valid()) throw std::runtime_error("cannot open " + path.string());
    termios tio{};
    tcgetattr(fd_.get(), &tio);
    cfmakeraw(&tio);
    tcsetattr(fd_.get(), TCSANOW, &tio);
    // TIOCEXCL puts the tty in exclusive mode, so further opens of it fail while the flag is set.
    ioctl(fd_.get(), TIOCEXCL);
  }
  // The flag would outlive the descriptor, since the simulator keeps the tty open.
  ~RawPort() { ioctl(fd_.get(), TIOCNXCL); }
  RawPort(const RawPort&) = delete;
  RawPort& operator=(const RawPort&) = delete;

  bool Write(const Bytes& bytes) {
    return ::write(fd_.get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }

  // Reads until `count` bytes came or the line stayed silent for a second.
  Bytes Read(std::size_t count) {
    Bytes got;
    pollfd pfd{fd_.get(), POLLIN, 0};
    while (got.size() < count && poll(&pfd, 1, 1000) > 0) {
      std::uint8_t chunk[128];
      const ssize_t n = ::read(fd_.get(), chunk, sizeof chunk);
      // Zero or an error ends the loop just as a second of silence does, so the caller can get
      // fewer bytes than it asked for.
      if (n <= 0) break;
      got.insert(got.end(), chunk, chunk + n);
    }
    return got;
  }

 private:
  sim::UniqueFd fd_;
};

TEST(SimulatorServerTest, ServesIdentificationAcrossReopenedPortsAndCleansUp) {
  TempDir dir;
  SimulatorProcess simulator(dir.path(), 3,
                             {"--password", "42", "--model", "7", "--name", "Тест", "--mode", "8"});
  const auto link = dir.path() / "ports" / "com3";
  EXPECT_EQ(std::filesystem::read_symlink(link), simulator.slavePath());

  for (int round = 0; round < 2; ++round) {
    RawPort port(link);
    ASSERT_TRUE(port.Write(Frame("01000000042")));
    const Bytes reply = port.Read(68);
    ASSERT_EQ(reply.size(), 68u) << "round " << round;
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8), kAckFrame);
    const std::string answer(reply.begin() + 8, reply.end());
    // Answer positions: the model sits at offset 6, the name at offset 9 padded with zero bytes to
    // 16, and the mode at offset 55. These match --model 7, --name and --mode 8.
    EXPECT_EQ(answer.substr(6, 3), "007");
    EXPECT_EQ(answer.substr(9, 16), cp1251("Тест") + std::string(12, '\0'));
    EXPECT_EQ(answer.substr(55, 3), "008");
  }

  const int status = simulator.Stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
}

TEST(SimulatorServerTest, BadOptionsStopItBeforeItIsReady) {
  TempDir dir;
  // Each bad option must make SimulatorProcess throw instead of coming up: a non-numeric model,
  // port 17, and a dump path inside a folder that does not exist.
  EXPECT_THROW(SimulatorProcess(dir.path(), 1, {"--model", "seven"}), std::runtime_error);
  EXPECT_THROW(SimulatorProcess(dir.path(), 17), std::runtime_error);
  EXPECT_THROW(SimulatorProcess(dir.path(), 1, {"--goods-dump", (dir.path() / "no" / "base.tov").string()}),
               std::runtime_error);
}

}  // namespace
}  // namespace lmk::test
