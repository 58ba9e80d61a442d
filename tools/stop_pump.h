#pragma once

#include "real_time_pump.h"
#include "stop_signals.h"

namespace lmk::tools {

// Real time for one terminal's session: a pause sleeps, and every round of events hears
// Ctrl-C (or a termination request) and raises the session's AbortFlag, as "Прервать"
// does in the window. Each terminal's thread has its own; the request stays noted for all.
class StopPump : public SteadyPump {
 public:
  void Watch(int& abortFlag) { abortFlag_ = &abortFlag; }
  void ProcessEvents() override {
    if (abortFlag_ != nullptr && StopRequested()) *abortFlag_ = 1;
  }

 private:
  int* abortFlag_ = nullptr;
};

}  // namespace lmk::tools
