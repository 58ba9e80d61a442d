/*
 * Drives the main form's progress controls through member pointers. Doing and Reached set a
 * caption and show that control, OfferAbort and Waiting toggle visibility, Clear hides all but the
 * wait label, and KeepAlive pumps window events.
 */
#include "window_progress.h"

#include "form_controls.h"

namespace lmk {

void WindowProgress::Doing(std::string_view what) {
  (form_.*kProgressLabel).caption = std::string(what);
  Show(form_, {kProgressLabel});
}

// Only the text is shown; the done and total counts are ignored here.
void WindowProgress::Reached(std::string_view howFar, std::uint64_t, std::uint64_t) {
  (form_.*kProgressCount).caption = std::string(howFar);
  Show(form_, {kProgressCount});
}

void WindowProgress::OfferAbort(bool offered) { (form_.*kAbortButton).visible = offered; }

void WindowProgress::Waiting(bool waiting) { (form_.*kWaitLabel).visible = waiting; }

void WindowProgress::Clear() { Hide(form_, {kProgressLabel, kProgressCount, kAbortButton}); }

void WindowProgress::KeepAlive() { pump_.ProcessEvents(); }

}  // namespace lmk
