/*
 * Sets a flag on SIGTERM and SIGINT and keeps both signals blocked outside the wait mask, which is
 * the previous mask with these two removed. The destructor puts back the handlers and mask saved
 * here.
 */
#include "stop_signals.h"

#include <csignal>

namespace lmk::sim {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnStop(int) { stopRequested = 1; }

}  // namespace

StopSignals::StopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  // Blocking comes before the handlers are installed, so a signal arriving in between stays
  // pending instead of taking the old action.
  sigprocmask(SIG_BLOCK, &stops, &oldMask_);
  waitMask_ = oldMask_;
  sigdelset(&waitMask_, SIGTERM);
  sigdelset(&waitMask_, SIGINT);

  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &oldTerm_);
  sigaction(SIGINT, &action, &oldInt_);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &oldTerm_, nullptr);
  sigaction(SIGINT, &oldInt_, nullptr);
  sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
}

bool StopSignals::Requested() const { return stopRequested != 0; }

}  // namespace lmk::sim
