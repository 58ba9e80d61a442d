#pragma once

#include <optional>

#include "event_pump.h"
#include "progress.h"
#include "terminal_progress.h"

namespace lmk::tools {

// An operation's progress on the command line: the bar on stderr (for one terminal at a
// time; with several, none), and long file work that runs the pump's events so that Ctrl-C
// is heard.
class ConsoleProgress : public Progress {
 public:
  ConsoleProgress(EventPump& pump, bool bar) : pump_(pump) {
    if (bar) bar_.emplace();
  }

  void Doing(std::string_view) override {}
  void Reached(std::string_view, std::uint64_t done, std::uint64_t total) override {
    if (bar_) bar_->Advanced(done, total);
  }
  void OfferAbort(bool) override {}
  void Waiting(bool) override {}
  void Clear() override {
    if (bar_) bar_->Erase();
  }
  void KeepAlive() override { pump_.ProcessEvents(); }

 private:
  EventPump& pump_;
  std::optional<TerminalProgress> bar_;
};

}  // namespace lmk::tools
