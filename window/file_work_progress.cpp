/*
 * Forwards progress to the window while throttling its event pump: KeepAlive pumps on its first
 * call, after any label change, or once kPumpIntervalMs have passed since the last pump.
 */
#include "file_work_progress.h"

namespace lmk {

void FileWorkProgress::Doing(std::string_view what) {
  window_.Doing(what);
  changed_ = true;
}

void FileWorkProgress::Reached(std::string_view howFar, std::uint64_t done, std::uint64_t total) {
  // An empty text drops the count without marking a change, so it never forces a pump.
  if (howFar.empty()) return;
  window_.Reached(howFar, done, total);
  changed_ = true;
}

void FileWorkProgress::KeepAlive() {
  if (pumped_ && !changed_ && pump_.TickMs() - lastPump_ < kPumpIntervalMs) return;
  window_.KeepAlive();
  lastPump_ = pump_.TickMs();
  pumped_ = true;
  changed_ = false;
}

}  // namespace lmk
