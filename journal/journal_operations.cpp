#include "journal_operations.h"

#include "form_controls.h"
#include "value_field.h"
#include "journal_info.h"
#include "journal_names.h"
#include "journal_range.h"
#include "journal_requests.h"
#include "journal_texts.h"
#include "result_codes.h"
#include "unload_journal.h"

namespace lmk {

namespace {

int UnloadWholeJournal(Service& service, JournalClock& clock) {
  Show(service.form, {&MainForm::Label5});
  JournalInfo info;
  const int code = RequestJournalInfo(service, info);
  if (code != kOk) return code;
  // Read on to the end record, however long the journal is.
  return UnloadJournal(service, clock, info, 1, kLastRecordNumber,
                       JournalFilePath(service.state, info, "lmk"));
}

int UnloadRecordRange(Service& service, JournalClock& clock) {
  Show(service.form, {&MainForm::Label5});
  JournalInfo info;
  const int code = RequestJournalInfo(service, info);
  if (code != kOk) return code;
  const auto range = ParseRecordRange(service.state.ValueText);
  if (!range) {
    service.dialogs.ShowMessage(cp1251("Ошибка задания диапазона"));
    return kNotDone;
  }
  const int result = UnloadJournal(service, clock, info, range->first, range->last,
                                   JournalFilePath(service.state, info, "prt"));
  Show(service.form, {&MainForm::Edit1});
  return result;
}

int ClearWholeJournal(Service& service) {
  if (!service.dialogs.Ask(cp1251("Очистить Электронный журнал?"), kQuestionTitle)) {
    return kNotDone;
  }
  return ClearJournal(service);
}

int RunEntry(Service& service, JournalClock& clock) {
  switch (service.state.EntryIndex) {
    case kUnloadWholeJournal: return UnloadWholeJournal(service, clock);
    case kUnloadRecordRange: return UnloadRecordRange(service, clock);
    case kFindReceipt: return RunReceiptOperation(service, clock, false);
    case kUnloadReceipt: return RunReceiptOperation(service, clock, true);
    case kClearJournal: return ClearWholeJournal(service);
    default: return kInternalError;
  }
}

}  // namespace

int RunJournalOperation(Service& service, JournalClock& clock) {
  service.session.AbortFlag = 0;
  const int result = RunEntry(service, clock);
  Hide(service.form, {&MainForm::Label5});
  service.session.AbortFlag = 0;
  return result;
}

}  // namespace lmk
