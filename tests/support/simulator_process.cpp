/*
 * Starts the simulator executable as a child whose stdout feeds a pipe. It waits for the child's
 * first line, "ready <path>", to learn the slave device path. The constructor forks and execs, and
 * AwaitReady reads the pipe under a 10 s deadline. Stop sends SIGTERM, then SIGKILL after 2 s, and
 * reaps the child once; it runs on a failed start and in the destructor.
 */
#include "simulator_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace lmk::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kReadyLimit = std::chrono::seconds(10);
constexpr int kExitLimitMs = 2000;

// The simulator path comes first, then "--folder", "--port" and any extra arguments; port 2 adds
// "--port" "2".
std::vector<std::string> Arguments(const std::filesystem::path& folder, int port,
                                   const std::vector<std::string>& extra) {
  std::vector<std::string> args{LMK_SIMULATOR_PATH, "--folder", folder.string(), "--port",
                                std::to_string(port)};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Returns the milliseconds left before the deadline, never negative, so once the deadline has
// passed poll gets 0 and returns at once instead of waiting forever.
int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// True once the child has exited within `ms`; waits on a process descriptor.
bool ExitsWithin(pid_t pid, int ms) {
  // The process descriptor becomes readable when the child exits; if it cannot be opened the
  // answer is false, and Stop goes on to SIGKILL.
  const sim::UniqueFd handle(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
  if (!handle.valid()) return false;
  pollfd pfd{handle.get(), POLLIN, 0};
  return poll(&pfd, 1, ms) > 0;
}

}  // namespace

SimulatorProcess::SimulatorProcess(const std::filesystem::path& folder, int port,
                                   const std::vector<std::string>& extraArgs) {
  std::vector<std::string> args = Arguments(folder, port, extraArgs);
  std::vector<char*> argv;
  // argv points into args, which must outlive execv.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int ends[2];
  // O_CLOEXEC keeps both pipe ends out of the executed program, except the copy dup2 puts on
  // stdout, which does not keep the flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  output_ = sim::UniqueFd(ends[0]);
  sim::UniqueFd input(ends[1]);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A test process killed on a time-out takes its simulator with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(input.get(), STDOUT_FILENO);
    execv(argv[0], argv.data());
    // Reached only when execv fails; the parent then sees end of file and throws.
    _exit(127);
  }
  // The write end must be closed here, or the end of the child's output is never seen.
  input.Reset();
  try {
    // A throwing constructor runs no destructor, so Stop is called here to end and reap the child
    // before rethrowing.
    AwaitReady();
  } catch (...) {
    Stop();
    throw;
  }
}

SimulatorProcess::~SimulatorProcess() { Stop(); }

void SimulatorProcess::AwaitReady() {
  const auto deadline = Clock::now() + kReadyLimit;
  std::string line;
  // Chunks may split the line or run past it; anything after the first newline is dropped below.
  while (line.find('\n') == std::string::npos) {
    pollfd pfd{output_.get(), POLLIN, 0};
    if (poll(&pfd, 1, Remaining(deadline)) <= 0) {
      throw std::runtime_error("the simulator did not become ready");
    }
    char chunk[256];
    const ssize_t n = read(output_.get(), chunk, sizeof chunk);
    // A read of 0 means the child closed its stdout, usually by exiting.
    if (n <= 0) throw std::runtime_error("the simulator ended before it was ready");
    line.append(chunk, static_cast<std::size_t>(n));
  }
  line.erase(line.find('\n'));
  const std::string prefix = "ready ";
  // rfind at position 0 tests that the line starts with the prefix.
  if (line.rfind(prefix, 0) != 0) throw std::runtime_error("the simulator said: " + line);
  slavePath_ = line.substr(prefix.size());
}

int SimulatorProcess::Stop() {
  // After the first stop pid_ is -1, so later calls return the saved status.
  if (pid_ <= 0) return status_;
  kill(pid_, SIGTERM);
  if (!ExitsWithin(pid_, kExitLimitMs)) kill(pid_, SIGKILL);
  // Waiting reaps the child, so no zombie is left behind.
  waitpid(pid_, &status_, 0);
  pid_ = -1;
  return status_;
}

}  // namespace lmk::test
