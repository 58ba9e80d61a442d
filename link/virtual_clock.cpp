#include "virtual_clock.h"

namespace lmk {

void VirtualPump::ProcessEvents() {
  ++rounds_;
  clock_.Advance(1);
  if (hook_) hook_(rounds_);
}

}  // namespace lmk
