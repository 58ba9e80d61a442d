#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace lmk::test {

// A program run in `folder` with a pseudo-terminal as its stdin, as an operator at a
// terminal runs it: its stderr is read as it comes (the prompts), its stdout caught in a
// file, what the terminal shows back (the echo) kept. The program is killed and waited for
// by its process id when the object goes. `controlling`: the terminal is the program's
// controlling terminal too, as a shell's is.
class TerminalSession {
 public:
  TerminalSession(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, bool controlling = false)
      : out_(folder / "stdout") {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) Fail("no pseudo-terminal");
    const std::string slave = ::ptsname(master_);
    slave_ = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    int ends[2];
    if (slave_ < 0 || ::pipe2(ends, O_CLOEXEC) != 0) Fail("no terminal or pipe");
    err_ = ends[0];
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) Fail("fork failed");
    if (pid_ == 0) {
      const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
      if (controlling && (::setsid() < 0 || ::ioctl(slave_, TIOCSCTTY, 0) != 0)) ::_exit(126);
      ::dup2(slave_, STDIN_FILENO);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(ends[1], STDERR_FILENO);
      ::signal(SIGINT, SIG_DFL);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(ends[1]);
  }

  ~TerminalSession() {
    if (pid_ > 0 && !finished_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (const int fd : {master_, slave_, err_}) {
      if (fd >= 0) ::close(fd);
    }
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads stderr until `text` has come; false when the program closed it first (or a
  // program that hangs has not printed it in a minute).
  bool WaitFor(const std::string& text) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (err_text_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          giveUp - std::chrono::steady_clock::now());
      pollfd ready{err_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      if (!ReadErr()) return false;
    }
    return true;
  }

  void Type(const std::string& text) {
    if (::write(master_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) Fail("type");
  }
  void Interrupt() { ::kill(pid_, SIGINT); }

  // Whether the terminal echoes what is typed, now.
  bool Echoes() const {
    termios now{};
    if (::tcgetattr(slave_, &now) != 0) Fail("tcgetattr");
    return (now.c_lflag & ECHO) != 0;
  }

  // Waits for the program to end; its exit status, or -1 when a signal ended it.
  int Finish() {
    while (ReadErr()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& err() const { return err_text_; }
  std::string out() const {
    std::ifstream in(out_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What the terminal has shown back of what was typed.
  std::string Echoed() const {
    std::string shown;
    char buffer[256];
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, 0) <= 0) return shown;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return shown;
      shown.append(buffer, static_cast<std::size_t>(n));
    }
  }

 private:
  [[noreturn]] static void Fail(const char* what) { throw std::runtime_error(what); }

  bool ReadErr() {
    char buffer[512];
    const ssize_t n = ::read(err_, buffer, sizeof buffer);
    if (n <= 0) return false;
    err_text_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  std::filesystem::path out_;
  int master_ = -1;
  int slave_ = -1;
  int err_ = -1;
  pid_t pid_ = -1;
  bool finished_ = false;
  std::string err_text_;
};

}  // namespace lmk::test
