#pragma once

#include <cstdint>

#include "event_pump.h"
#include "progress.h"

namespace lmk {

// The window during group 14's file work: its events run between blocks at most every few
// tens of milliseconds, so that a large file is not slowed down by the event loop, and at
// once after a label changed, so that it is painted. A count without a text moves only a
// bar, which the window has none of.
class FileWorkProgress : public Progress {
 public:
  static constexpr std::uint32_t kPumpIntervalMs = 25;

  FileWorkProgress(Progress& window, EventPump& pump) : window_(window), pump_(pump) {}

  void Doing(std::string_view what) override;
  void Reached(std::string_view howFar, std::uint64_t done, std::uint64_t total) override;
  void OfferAbort(bool offered) override { window_.OfferAbort(offered); }
  void Waiting(bool waiting) override { window_.Waiting(waiting); }
  void Clear() override { window_.Clear(); }
  void KeepAlive() override;

 private:
  Progress& window_;
  EventPump& pump_;
  bool pumped_ = false;
  bool changed_ = false;
  std::uint32_t lastPump_ = 0;
};

}  // namespace lmk
