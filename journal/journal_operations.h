#pragma once

#include "journal_clock.h"
#include "service.h"

namespace lmk {

// The entries of group 11, by their index in ts_nom_kkm.
enum JournalEntry : int {
  kUnloadWholeJournal = 0,
  kUnloadRecordRange = 1,
  kFindReceipt = 2,
  kUnloadReceipt = 3,
  kClearJournal = 4,
};

// The operation chosen in group 11 (`EntryIndex`), on the port the dispatch has opened.
// Returns a ResultCode; the AbortFlag is clear when it starts and when it ends, and
// "Подождите" is hidden on every way out.
int RunJournalOperation(Service& service, JournalClock& clock);

// The same, for the window's Operations to forward to.
class JournalOperations {
 public:
  explicit JournalOperations(JournalClock& clock) : clock_(clock) {}
  int Run(Service& service) { return RunJournalOperation(service, clock_); }

 private:
  JournalClock& clock_;
};

// Entries 3 and 4: find one receipt's records, and with `unload` write them to a file.
int RunReceiptOperation(Service& service, JournalClock& clock, bool unload);

}  // namespace lmk
