/*
 * Runs the summary command. It asks the terminal for its journal information over the selected
 * port and finds the unbroken run of shift reports ending at the last closed shift. The engineer
 * then confirms or edits that range in Edit1, and the reports are joined with window progress.
 * AbortFlag is cleared on entry and exit, and the progress labels are hidden whichever way the
 * command ends.
 */
#include "exact_amounts.h"
#include "form_controls.h"
#include "port_status.h"
#include "value_field.h"
#include "report_operations.h"
#include "report_texts.h"
#include "result_messages.h"
#include "shift_files.h"
#include "summary_join.h"
#include "window_progress.h"

namespace lmk {

namespace {

constexpr std::uint64_t kShiftLimit = 65535;

// The port is open for the journal-information request only.
int AskTerminal(Service& service, JournalInfoSource& source, TerminalShift& info) {
  // A port that will not open is reported to the operator here, so the caller only passes the code
  // on.
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return kInternalError;
  }
  PortGuard guard(service.port);
  return source.RequestJournalInfo(service, info);
}

// Shows the range found and lets the engineer confirm it.
bool ConfirmRange(Service& service, const ShiftRange& range) {
  auto& form = service.form;
  Edit1Change(service, ShiftRangeText(range));
  Show(form, {&MainForm::Edit1});
  Hide(form, {&MainForm::BitBtn6, &MainForm::Label5});
  if (!service.dialogs.Ask(kRunQuestion, kQuestionTitle)) return false;
  Show(form, {&MainForm::BitBtn6, &MainForm::Label5});
  Hide(form, {&MainForm::Edit1});
  return true;
}

int JoinConfirmed(Service& service, SummaryJob job) {
  // The range is read back from the edit field, so the shifts joined are those the engineer left
  // there. Text that is not "N-M" ends with kNotDone and no message.
  const auto range = ParseShiftRange(service.state.ValueText);
  if (!range) return kNotDone;
  job.range = *range;
  SummaryWindowProgress progress(service, job.terminal);
  const Outcome outcome = JoinShiftReports(job, progress);
  if (!outcome.message.empty()) service.dialogs.ShowMessage(outcome.message);
  return outcome.code;
}

int RunSummary(Service& service, JournalInfoSource& source) {
  TerminalShift info;
  if (const int result = AskTerminal(service, source, info); result != kOk) return result;
  const auto lastClosed = DigitsNumber(info.shift);
  // The terminal's number becomes part of file names: it must name nothing but a file.
  if (!IsPlainName(info.terminal) || !lastClosed || *lastClosed > kShiftLimit) return kInternalError;
  // Shift reports are looked for, and the summary is written, in el_gurnal under the working
  // folder.
  SummaryJob job{service.state.WorkingFolder / "el_gurnal", info.terminal, {}, info.state};
  const auto found = FindShiftRange(job.folder, job.terminal, static_cast<int>(*lastClosed));
  if (!found) {
    service.dialogs.ShowMessage(kNoFilesText);
    return kNotDone;
  }
  if (!ConfirmRange(service, *found)) return kNotDone;
  const int result = JoinConfirmed(service, std::move(job));
  Edit1Change(service, "");
  return result;
}

}  // namespace

int BuildSummaryReport(Service& service, JournalInfoSource& source) {
  service.session.AbortFlag = 0;
  const int result = RunSummary(service, source);
  Hide(service.form, {&MainForm::Label8, &MainForm::Label9});
  service.session.AbortFlag = 0;
  return result;
}

}  // namespace lmk
