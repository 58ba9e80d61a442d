#pragma once

#include <string_view>

namespace lmk {

// What the wait routines tell whoever watches the exchange (a trace). Kept free of every
// other header so that the link can call it without depending on the trace.
class WaitObserver {
 public:
  virtual ~WaitObserver() = default;
  // Try `number` (from 1) of the `tries` this phase of `wait` allows brought no good frame.
  virtual void OnEmptyTry(std::string_view wait, int number, int tries) = 0;
  // Every try of this phase of `wait` failed: the wait gives no answer.
  virtual void OnNoAnswer(std::string_view wait, int tries) = 0;
  // "Прервать" ended `wait` between its tries (ACK sent, line drained).
  virtual void OnAborted(std::string_view wait) = 0;
};

}  // namespace lmk
