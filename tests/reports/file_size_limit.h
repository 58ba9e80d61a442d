#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace lmk::test {

// A disk that fills up after `bytes` bytes of any one file, for as long as it lives: a
// write past them fails (EFBIG) as one on a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace lmk::test
