/*
 * Builds one terminal's summary report. The terminal is asked once over the opened port for its
 * number and last closed shift, FindSummaryRange works out a range of shift reports in el_gurnal,
 * and the engineer confirms or edits that range in the value field before BuildSummary joins the
 * reports. BuildSummaryReport clears the AbortFlag around the run and hides the progress counters
 * afterwards.
 */
#include "file_work_progress.h"
#include "form_controls.h"
#include "journal_reports.h"
#include "port_status.h"
#include "report_handlers.h"
#include "result_messages.h"
#include "texts.h"
#include "value_field.h"

namespace lmk {

namespace {

// The port is open for the journal-information request only.
ResultCode AskTerminal(Service& service, JournalInfoSource& source, TerminalShift& info) {
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return kInternalError;
  }
  // The guard lives only inside this function, so the port is not held during the file work that
  // follows.
  PortGuard guard(service.port);
  return source.RequestJournalInfo(service, info);
}

// Shows the range found and lets the engineer confirm it.
bool ConfirmRange(Service& service, const ShiftRange& range) {
  auto& form = service.form;
  Edit1Change(service, ShiftRangeText(range));
  Show(form, {kValueField});
  // An earlier operation's counters would stand over the range.
  Hide(form, {kAbortButton, kWaitLabel, kProgressLabel, kProgressCount});
  // A refusal leaves the range showing in the value field and the counters hidden.
  if (!service.dialogs.Ask(kRunQuestion, texts::kQuestionTitle)) return false;
  Show(form, {kAbortButton, kWaitLabel});
  Hide(form, {kValueField});
  return true;
}

// The range as Edit1 holds it after the question: the engineer may have changed it.
ResultCode JoinConfirmed(Service& service, SummaryJob job) {
  const auto range = ParseShiftRange(service.state.ValueText);
  // An edited range that no longer parses ends as kNotDone with no message.
  if (!range) return kNotDone;
  job.range = *range;
  FileWorkProgress progress(service.progress, service.pump);
  const Outcome outcome = BuildSummary(job, progress, service.session.AbortFlag);
  if (!outcome.message.empty()) service.dialogs.ShowMessage(outcome.message);
  return outcome.code;
}

ResultCode RunSummary(Service& service, JournalInfoSource& source) {
  TerminalShift info;
  if (const ResultCode result = AskTerminal(service, source, info); result != kOk) return result;
  const auto lastClosed = ShiftNumber(info.shift);
  // A shift field that gives no number ends without a message.
  if (!lastClosed) return kInternalError;
  SummaryJob job{service.state.WorkingFolder / "el_gurnal", info.terminal, {}, info.state};
  if (const Outcome found = FindSummaryRange(job.folder, job.terminal, *lastClosed, job.range); !found.ok()) {
    if (!found.message.empty()) service.dialogs.ShowMessage(found.message);
    return found.code;
  }
  if (!ConfirmRange(service, job.range)) return kNotDone;
  const ResultCode result = JoinConfirmed(service, std::move(job));
  // Emptied after the join whatever its result; a refused question returns earlier and leaves the
  // range in the field.
  Edit1Change(service, "");
  return result;
}

}  // namespace

ResultCode BuildSummaryReport(Service& service, JournalInfoSource& source) {
  service.session.AbortFlag = 0;
  const ResultCode result = RunSummary(service, source);
  Hide(service.form, {kProgressLabel, kProgressCount});
  service.session.AbortFlag = 0;
  return result;
}

}  // namespace lmk
