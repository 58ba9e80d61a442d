#pragma once

#include "journal_clock.h"
#include "result_codes.h"
#include "service.h"

namespace lmk {

// "Выполнить" of group 11: the entry chosen (`EntryIndex`) with the value field's text, on
// the port the dispatch has opened. The AbortFlag is clear when it starts and when it ends,
// and "Подождите" is hidden on its ways out.
ResultCode RunJournalOperation(Service& service, JournalClock& clock);

// The same, for the window's Operations to forward to.
class JournalWindowOperation {
 public:
  explicit JournalWindowOperation(JournalClock& clock) : clock_(clock) {}
  ResultCode Run(Service& service) { return RunJournalOperation(service, clock_); }

 private:
  JournalClock& clock_;
};

}  // namespace lmk
