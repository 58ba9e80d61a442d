#include "stop_signals.h"

#include <csignal>

namespace lmk::tools {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void NoteStop(int) { stopRequested = 1; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStop;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read waiting on the operator must return to see the request.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A caller may start us with them blocked; one already sent is noted here.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

bool StopRequested() { return stopRequested != 0; }

bool TakeStopRequest() {
  if (stopRequested == 0) return false;
  stopRequested = 0;
  return true;
}

}  // namespace lmk::tools
