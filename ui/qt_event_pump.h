#pragma once

#include <cstdint>
#include <functional>

#include "event_pump.h"

namespace lmk::ui {

// The core's waits keep the window alive through this pump. Each round first draws the
// model, so what a handler changed before waiting ("Подождите", hidden buttons) shows.
// A wait sleeps in Qt's event loop until an event or its tick.
class QtEventPump : public EventPump {
 public:
  void OnRound(std::function<void()> render) { render_ = std::move(render); }

  // Draws what the core changed, without running any event.
  void Redraw() {
    if (render_) render_();
  }

  void ProcessEvents() override;
  std::uint32_t TickMs() override;
  void WaitUntil(std::uint32_t tick) override;

 private:
  std::function<void()> render_;
};

}  // namespace lmk::ui
