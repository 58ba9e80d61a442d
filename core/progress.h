#pragma once

#include <cstdint>
#include <string_view>

namespace lmk {

// How a long operation shows what it does and how far it has come, and whether it may be
// stopped: the main window's labels (what: Label8, how far: Label9, "Подождите": Label5) and
// "Прервать", or the command line's progress bar. The stop itself is the session's AbortFlag.
// Texts are Windows-1251.
class Progress {
 public:
  virtual ~Progress() = default;
  // What the work does, shown from now on.
  virtual void Doing(std::string_view what) = 0;
  // How far it has come: the text shown, and for a bar `done` of `total` (total 0: unknown).
  virtual void Reached(std::string_view howFar, std::uint64_t done = 0, std::uint64_t total = 0) = 0;
  // "Прервать" is offered, or no longer.
  virtual void OfferAbort(bool offered) = 0;
  // One exchange is under way ("Подождите"), or no longer.
  virtual void Waiting(bool waiting) = 0;
  // The work is over: what and how far are no longer shown, nor "Прервать".
  virtual void Clear() = 0;
  // Long work that waits on no line lets the front end run its events here, so that
  // "Прервать" is heard.
  virtual void KeepAlive() = 0;
};

// For work nobody watches.
class SilentProgress : public Progress {
 public:
  void Doing(std::string_view) override {}
  void Reached(std::string_view, std::uint64_t, std::uint64_t) override {}
  void OfferAbort(bool) override {}
  void Waiting(bool) override {}
  void Clear() override {}
  void KeepAlive() override {}
};

}  // namespace lmk
