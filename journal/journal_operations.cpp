/*
 * Runs the whole-journal and record-range unloads and the journal clear. Both unloads take one
 * path: the wait indicator goes on, the terminal's information is requested, and only when that
 * succeeds are the records read into the file named from it; the indicator goes off on every path.
 */
#include "journal_operations.h"

#include "journal_requests.h"
#include "journal_texts.h"
#include "texts.h"

namespace lmk {

namespace {

// The terminal's information, then the records into the file it names.
JournalUnload UnloadNamed(Session& session, JournalClock& clock, RecordRange range,
                          const UnloadTarget& target, const char* extension,
                          JournalWatcher& watcher) {
  session.progress.Waiting(true);
  JournalInfo info;
  const ResultCode code = RequestJournalInfo(session, info);
  JournalUnload unload;
  // When the information request fails, its code is the outcome and no file is touched.
  unload.outcome = code;
  if (code == kOk) {
    unload = UnloadRecords(session, clock, info, range, TargetFile(target, info, extension), watcher);
  }
  session.progress.Waiting(false);
  return unload;
}

}  // namespace

JournalUnload UnloadWholeJournal(Session& session, JournalClock& clock, const UnloadTarget& target,
                                 JournalWatcher& watcher) {
  // 1 to kLastRecordNumber covers every record number below the one that ends a reading.
  return UnloadNamed(session, clock, {1, kLastRecordNumber}, target, kWholeJournalExtension,
                     watcher);
}

JournalUnload UnloadRecordRange(Session& session, JournalClock& clock, RecordRange range,
                                const UnloadTarget& target, JournalWatcher& watcher) {
  return UnloadNamed(session, clock, range, target, kRecordRangeExtension, watcher);
}

Outcome ClearJournal(Session& session) {
  if (!session.talk.Ask(kClearJournalQuestion, texts::kQuestionTitle)) return kNotDone;
  return EraseJournal(session);
}

}  // namespace lmk
