/*
 * Keeps the window responsive during report work by pumping events at most every kPumpIntervalMs,
 * and shows the summary's terminal and shift in Label8 and Label9.
 */
#include "window_progress.h"

#include "form_controls.h"
#include "report_texts.h"

namespace lmk {

void ReportWindowProgress::Pump() {
  service_.pump.ProcessEvents();
  lastPump_ = service_.pump.TickMs();
  pumped_ = true;
}

void ReportWindowProgress::Advanced(std::uint64_t, std::uint64_t) {
  // The first call always pumps; later calls pump only once the interval has passed.
  if (!pumped_ || service_.pump.TickMs() - lastPump_ >= kPumpIntervalMs) Pump();
}

bool ReportWindowProgress::AbortRequested() {
  if (service_.session.AbortFlag == 0) return false;
  service_.session.AbortFlag = 0;
  return true;
}

void SummaryWindowProgress::Started() {
  auto& form = service_.form;
  form.Label8.caption = kTerminalLabel + terminal_;
  form.Label9.caption = kStartLabel;
  Show(form, {&MainForm::Label8, &MainForm::Label9});
}

void SummaryWindowProgress::ShiftStarted(int shift) {
  service_.form.Label9.caption = kShiftLabel + std::to_string(shift);
  // Pumped at once so the new shift label shows.
  Pump();
}

}  // namespace lmk
