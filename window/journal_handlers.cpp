/*
 * Runs the electronic-journal operations of the journal catalogue group. JournalGroup turns each
 * journal entry into a catalogue entry whose action calls RunJournalOperation with the captured
 * clock and operation, and RunEntry sends it to the matching unload, search or clear. Every path
 * except clearing passes a ValueFieldWatcher, through which the journal code hides the value field
 * when writing starts and puts found receipt texts into it. RunJournalOperation clears the
 * session's AbortFlag before and after the run and hides the wait label whatever the result.
 */
#include "journal_handlers.h"

#include "form_controls.h"
#include "journal_entries.h"
#include "journal_operations.h"
#include "journal_texts.h"
#include "texts.h"
#include "value_field.h"

namespace lmk {

namespace {

// The value field is hidden while records are written, and shows what a receipt search
// has found.
class ValueFieldWatcher : public JournalWatcher {
 public:
  // Holds a reference to the service, so a watcher must not outlive it; each handler builds one on
  // its stack for a single call.
  explicit ValueFieldWatcher(Service& service) : service_(service) {}
  // Both the field and the list are hidden; UnloadRange, and a receipt unload that wrote a file,
  // show the field again afterwards.
  void WritingStarted() override { Hide(service_.form, {kValueField, kValueList}); }
  void ReceiptStartFound(int firstRecord) override {
    Edit1Change(service_, ReceiptStartText(firstRecord));
  }
  void ReceiptFound(int firstRecord, int lastRecord) override {
    Edit1Change(service_, ReceiptRecordsText(firstRecord, lastRecord));
  }

 private:
  Service& service_;
};

// Whole-journal and receipt unloads write into the journal folder under the working folder, with
// the second member left default-constructed.
UnloadTarget WindowTarget(const Service& service) {
  return {JournalFolder(service.state.WorkingFolder), {}};
}

ResultCode UnloadWhole(Service& service, JournalClock& clock) {
  ValueFieldWatcher watcher(service);
  return UnloadWholeJournal(service.session, clock, WindowTarget(service), watcher).outcome.code;
}

// The range is read from the value field once the terminal has answered.
ResultCode UnloadRange(Service& service, JournalClock& clock) {
  Session& session = service.session;
  // The waiting display goes on before the terminal is asked; on any return RunJournalOperation
  // hides the wait label again.
  session.progress.Waiting(true);
  JournalInfo info;
  // The terminal is asked before the range is parsed, so a bad range is reported only after a
  // successful request; a failed request returns its code with no message from here.
  const ResultCode code = RequestJournalInfo(session, info);
  if (code != kOk) return code;
  const auto range = ParseRecordRange(service.state.ValueText);
  if (!range) {
    session.talk.ShowMessage(texts::kBadRange);
    return kNotDone;
  }
  ValueFieldWatcher watcher(service);
  // The target path is built here from the terminal's info and the range extension rather than
  // through WindowTarget.
  const JournalUnload unload =
      UnloadRecords(session, clock, info, *range,
                    JournalFilePath(JournalFolder(service.state.WorkingFolder), info,
                                    kRecordRangeExtension),
                    watcher);
  // Shown whatever the outcome, since the watcher may have hidden it when writing started.
  Show(service.form, {kValueField});
  return unload.outcome.code;
}

ResultCode RunReceipt(Service& service, JournalClock& clock, bool unload) {
  // A receipt number that does not parse is reported and ends as kNotDone before any journal call.
  const auto receipt = ParseReceiptNumber(service.state.ValueText);
  if (!receipt) {
    service.dialogs.ShowMessage(kBadReceiptNumber);
    return kNotDone;
  }
  ValueFieldWatcher watcher(service);
  // A plain search writes no file, so the value field stays as the watcher left it.
  if (!unload) return FindReceipt(service.session, *receipt, watcher).outcome.code;
  const JournalUnload done =
      UnloadReceipt(service.session, clock, *receipt, WindowTarget(service), watcher);
  // The unload hid the value field; the next receipt number is typed there.
  if (!done.file.empty()) Show(service.form, {kValueField});
  return done.outcome.code;
}

ResultCode RunEntry(Service& service, JournalClock& clock, JournalOperation operation) {
  switch (operation) {
    case JournalOperation::kUnloadWholeJournal: return UnloadWhole(service, clock);
    case JournalOperation::kUnloadRecordRange: return UnloadRange(service, clock);
    case JournalOperation::kFindReceipt: return RunReceipt(service, clock, false);
    case JournalOperation::kUnloadReceipt: return RunReceipt(service, clock, true);
    // Clearing takes no argument and no watcher.
    case JournalOperation::kClearJournal: return ClearJournal(service.session).code;
  }
  // Reached only for a value outside the enumerators handled above.
  return kInternalError;
}

}  // namespace

ResultCode RunJournalOperation(Service& service, JournalClock& clock, JournalOperation operation) {
  // Cleared on both sides so an abort pressed during this run does not carry into the next
  // operation.
  service.session.AbortFlag = 0;
  const ResultCode result = RunEntry(service, clock, operation);
  Hide(service.form, {kWaitLabel});
  service.session.AbortFlag = 0;
  return result;
}

CatalogueGroup JournalGroup(JournalClock& clock) {
  CatalogueGroup group;
  group.number = kJournalOperations;
  // Choosing an entry in this group shows the value field but not the entry buttons.
  group.choice = {.valueField = true, .buttons = false};
  group.runs = GroupRuns::kOnPort;
  for (const JournalEntry& entry : JournalEntries()) {
    const JournalOperation operation = entry.operation;
    // Every entry sets Edit1, emptied for one without argument.
    group.entries.push_back({entry.caption, entry.takesValue, entry.preset, EntryButtons::kRun,
                             [&clock, operation](Service& service, ActionMode) {
                               return RunJournalOperation(service, clock, operation);
                             }});
  }
  return group;
}

}  // namespace lmk
