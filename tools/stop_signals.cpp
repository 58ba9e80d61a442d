#include "stop_signals.h"

#include <atomic>
#include <csignal>

namespace lmk::tools {

namespace {

// Lock-free, so the handler may set it; atomic, so every thread that serves a terminal sees it.
std::atomic<int> stopRequested{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteStop(int) { stopRequested.store(1); }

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

bool StopRequested() { return stopRequested.load() != 0; }

bool TakeStopRequest() { return stopRequested.exchange(0) != 0; }

}  // namespace lmk::tools
