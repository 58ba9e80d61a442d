#pragma once

#include <signal.h>

namespace lmk::sim {

// Catches SIGTERM and SIGINT for the life of the object. The signals stay blocked except
// inside a wait given `WaitMask()`, so a stop request cannot slip in between a check of
// `Requested()` and the wait.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool Requested() const;
  const sigset_t& WaitMask() const { return waitMask_; }

 private:
  sigset_t oldMask_;
  sigset_t waitMask_;
  struct sigaction oldTerm_ {};
  struct sigaction oldInt_ {};
};

}  // namespace lmk::sim
