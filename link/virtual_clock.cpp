#include "virtual_clock.h"

namespace lmk {

void VirtualPump::ProcessEvents() {
  ++rounds_;
  clock_.Advance(1);
  if (hook_) hook_(rounds_);
}

void VirtualPump::WaitUntil(std::uint32_t tick) {
  ProcessEvents();
  const std::uint32_t ahead = tick - clock_.Now();
  // A tick behind now (within half the counter's range) has come already.
  if (ahead < 0x80000000u) clock_.Set(tick);
}

}  // namespace lmk
