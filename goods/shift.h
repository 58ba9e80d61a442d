#pragma once

#include "service_state.h"

namespace lmk {

// Register modes 2 and 8: a shift is open, which forbids changing existing goods.
inline bool IsShiftOpen(const ServiceState& state) {
  return state.RegisterMode == 2 || state.RegisterMode == 8;
}

}  // namespace lmk
