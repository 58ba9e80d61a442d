#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace lmk::test {

// A fresh pseudo-terminal whose slave side stands in for a serial device; the master is
// held, silent, until the object goes.
class PseudoTerminal {
 public:
  PseudoTerminal() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    const char* name = master_ < 0 ? nullptr : ::ptsname(master_);
    if (name == nullptr || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
      if (master_ >= 0) ::close(master_);
      throw std::runtime_error("no pseudo-terminal");
    }
    slave_ = name;
  }
  ~PseudoTerminal() { ::close(master_); }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::filesystem::path& slave() const { return slave_; }

 private:
  int master_;
  std::filesystem::path slave_;
};

}  // namespace lmk::test
