#include "qt_event_pump.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

namespace lmk::ui {

void QtEventPump::ProcessEvents() {
  Redraw();
  QCoreApplication::processEvents();
  // The waits call this in a loop until the tick moves on: give the core back meanwhile.
  std::this_thread::sleep_for(std::chrono::microseconds(300));
}

std::uint32_t QtEventPump::TickMs() {
  using namespace std::chrono;
  // A 32-bit tick, as the waits expect; they allow for its wrap.
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace lmk::ui
