#pragma once

#include "session.h"

namespace lmk {

// Register modes 2 and 8: a shift is open, which forbids changing existing goods.
inline bool IsShiftOpen(const Session& session) {
  return session.RegisterMode == 2 || session.RegisterMode == 8;
}

}  // namespace lmk
