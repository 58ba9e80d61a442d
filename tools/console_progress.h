#pragma once

#include <cstdint>
#include <string_view>

#include "progress.h"
#include "terminal_progress.h"

namespace lmk::tools {

// The progress bar on stderr. Ctrl-C (or a termination request) raises the AbortFlag it
// is given when the work next lets the front end run its events.
class ConsoleProgress : public Progress {
 public:
  // The session's AbortFlag, once the session exists.
  void RaiseOnStop(int& abortFlag) { abortFlag_ = &abortFlag; }

  void Doing(std::string_view) override {}
  void Reached(std::string_view, std::uint64_t done, std::uint64_t total) override {
    bar_.Advanced(done, total);
  }
  void OfferAbort(bool) override {}
  void Waiting(bool) override {}
  void Clear() override { bar_.Erase(); }
  void KeepAlive() override {
    if (abortFlag_ != nullptr && bar_.AbortRequested()) *abortFlag_ = 1;
  }

 private:
  int* abortFlag_ = nullptr;
  TerminalProgress bar_;
};

}  // namespace lmk::tools
