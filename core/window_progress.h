#pragma once

#include "event_pump.h"
#include "main_form.h"
#include "progress.h"

namespace lmk {

// Progress on the main window: what in Label8, how far in Label9, "Подождите" in Label5 and
// "Прервать"; it keeps the window's events running during long file work.
class WindowProgress : public Progress {
 public:
  WindowProgress(MainForm& form, EventPump& pump) : form_(form), pump_(pump) {}

  void Doing(std::string_view what) override;
  void Reached(std::string_view howFar, std::uint64_t done, std::uint64_t total) override;
  void OfferAbort(bool offered) override;
  void Waiting(bool waiting) override;
  void Clear() override;
  void KeepAlive() override;

 private:
  MainForm& form_;
  EventPump& pump_;
};

}  // namespace lmk
