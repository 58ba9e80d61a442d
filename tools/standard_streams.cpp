#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "file_problem.h"
#include "terminal_text.h"

namespace lmk::tools {

namespace {

// The error of stdout's first failed write, 0 while none failed.
std::atomic<int> stdoutError{0};

void KeepStdoutError(int error) {
  int none = 0;
  stdoutError.compare_exchange_strong(none, error != 0 ? error : EIO);
}

}  // namespace

void KeepStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd` itself, the lower ones being open by now.
    const int standIn = ::open("/dev/null", O_RDONLY);
    if (standIn >= 0 && standIn != fd) ::close(standIn);
  }
}

void PrintOut(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    KeepStdoutError(errno);
  }
}

int FinishStdout(std::string_view program, int status, int failed) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) KeepStdoutError(errno);
  const int error = stdoutError.load();
  if (error == 0 || status != 0) return status;
  PrintMessage(program, "Вывод не записан: stdout: " +
                            (error == EBADF ? std::string("поток закрыт") : SystemReason(error)));
  return failed;
}

}  // namespace lmk::tools
