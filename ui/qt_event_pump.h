#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "event_pump.h"

namespace lmk::ui {

// The core's waits keep the window alive through this pump. Each round first draws the
// model, so what a handler changed before waiting ("Подождите", hidden buttons) shows.
// A wait sleeps in Qt's event loop until an event or its tick. Rounds come at most once
// per kRoundInterval: a transfer pumps several times a record, far more often than a
// person sees a label change or clicks "Прервать".
class QtEventPump : public EventPump {
 public:
  void OnRound(std::function<void()> render) { render_ = std::move(render); }

  // Draws what the core changed, without running any event.
  void Redraw() {
    if (render_) render_();
  }

  static constexpr std::chrono::milliseconds kRoundInterval{15};

  // A round, unless the last one was less than kRoundInterval ago.
  void ProcessEvents() override;
  std::uint32_t TickMs() override;
  void WaitUntil(std::uint32_t tick) override;

 private:
  // Draws the model and runs Qt's pending events.
  void Round();

  std::function<void()> render_;
  std::chrono::steady_clock::time_point nextRound_{};
};

}  // namespace lmk::ui
