#include "qt_event_pump.h"

#include <chrono>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "real_time_pump.h"

namespace lmk::ui {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Qt's timers count whole milliseconds from when they start and may fire up to one late:
// the loop sleeps to within this of the tick, the rest is slept exactly.
constexpr milliseconds kExactTail{2};

}  // namespace

void QtEventPump::ProcessEvents() {
  if (steady_clock::now() >= nextRound_) Round();
}

void QtEventPump::Round() {
  Redraw();
  QCoreApplication::processEvents();
  nextRound_ = steady_clock::now() + kRoundInterval;
}

std::uint32_t QtEventPump::TickMs() { return SteadyTickMs(); }

void QtEventPump::WaitUntil(std::uint32_t tick) {
  const steady_clock::time_point wake = SteadyTimeOfTick(tick);
  const auto left = std::chrono::floor<milliseconds>(wake - steady_clock::now());
  if (left < kExactTail) {
    SleepUntil(wake);
    ProcessEvents();
    return;
  }
  // What the handler changed shows before the sleep, whose events then get their round.
  Redraw();
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  deadline.start(left - kExactTail + milliseconds(1));
  // Sleeps until something happens, an event or the timer, and runs it.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Round();
}

}  // namespace lmk::ui
