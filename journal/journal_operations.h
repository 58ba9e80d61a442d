#pragma once

// The electronic journal's operations on a session, for every front end: plain arguments
// in, what was done out. The port is the caller's: open before, closed after. Messages and
// questions go through session.talk, progress through session.progress ("Подождите" while
// the terminal is asked, the terminal and shift, then the receipt reached), and the
// AbortFlag stops a reading between two records. The messages of an operation come before
// its code's, which the caller still shows: outcomes here are never `shown`.

#include "journal_clock.h"
#include "journal_info.h"
#include "journal_names.h"
#include "journal_range.h"
#include "journal_watcher.h"
#include "outcome.h"
#include "session.h"
#include "unload_journal.h"

namespace lmk {

// The whole journal into TTTTSSSS.lmk, read on to the terminal's end record however long
// the journal is; the file ends with that record's number on a line of its own.
JournalUnload UnloadWholeJournal(Session& session, JournalClock& clock, const UnloadTarget& target,
                                 JournalWatcher& watcher = NoJournalWatcher());

// Records range.first..range.last into TTTTSSSS.prt; a reading that does not reach the end
// record is ended with "999999".
JournalUnload UnloadRecordRange(Session& session, JournalClock& clock, RecordRange range,
                                const UnloadTarget& target,
                                JournalWatcher& watcher = NoJournalWatcher());

// The records of one receipt, as a search finds them.
struct ReceiptRecords {
  Outcome outcome;
  int firstRecord = 0;  // "32"'s answer
  int lastRecord = 0;   // the last record that holds the receipt's number
};

// "32" for the receipt's first record, then the records after it until one belongs to
// another receipt; kNotDone with "Окончание чека не найдено" when none of the 250 after the
// first does. kInternalError when "32" does not answer with a record number.
ReceiptRecords FindReceipt(Session& session, int receipt,
                           JournalWatcher& watcher = NoJournalWatcher());

// The search, then the receipt's records into TTTTSSSS.<ReceiptExtension(receipt)>.
JournalUnload UnloadReceipt(Session& session, JournalClock& clock, int receipt,
                            const UnloadTarget& target,
                            JournalWatcher& watcher = NoJournalWatcher());

// "Очистить Электронный журнал?" through session.talk, then "30"; kNotDone on No, and
// nothing is sent.
Outcome ClearJournal(Session& session);

}  // namespace lmk
