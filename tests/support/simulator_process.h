#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "unique_fd.h"

namespace lmk::test {

// The simulator executable serving `folder/ports/comN`, ended by its process id when the
// object goes. Throws std::runtime_error if it is not ready within 10 s.
class SimulatorProcess {
 public:
  SimulatorProcess(const std::filesystem::path& folder, int port = 1,
                   const std::vector<std::string>& extraArgs = {});
  ~SimulatorProcess();
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  pid_t pid() const { return pid_; }
  // Sends SIGTERM and waits (SIGKILL after 2 s); returns the wait status. Later calls
  // return the same status.
  int Stop();

 private:
  void AwaitReady();

  pid_t pid_ = -1;
  int status_ = 0;
  sim::UniqueFd output_;  // read end of the simulator's stdout
  std::string slavePath_;
};

}  // namespace lmk::test
