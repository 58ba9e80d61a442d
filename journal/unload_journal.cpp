#include "unload_journal.h"

#include <algorithm>

#include "journal_file.h"
#include "journal_record.h"
#include "journal_requests.h"
#include "journal_texts.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kReceiptLastDigit = 11;

// How the reading ended: its code, and whether a line failed to reach the file.
struct Reading {
  ResultCode code = kOk;
  bool lineLost = false;
};

void ShowStart(Session& session, const JournalInfo& info, JournalWatcher& watcher) {
  session.progress.Doing(UnloadTitle(info));
  session.progress.Reached(kUnloadBeginning.view());
  session.progress.OfferAbort(true);
  watcher.WritingStarted();
  session.AbortFlag = 0;
}

// A new receipt shows when the last digit of its number changes; the count moves on with
// every record.
class ReceiptProgress {
 public:
  // A reading on to the last possible record has no known length.
  ReceiptProgress(Progress& progress, RecordRange range)
      : progress_(progress),
        total_(range.last == kLastRecordNumber ? 0 : range.last - range.first + 1),
        shown_(kUnloadBeginning.str()) {}

  void Record(const std::string& record, int written) {
    if (record.size() > kReceiptLastDigit && record[kReceiptLastDigit] != lastDigit_) {
      lastDigit_ = record[kReceiptLastDigit];
      shown_ = ReceiptReached(record.substr(kReceiptPosition, kReceiptWidth));
    }
    progress_.Reached(shown_, static_cast<std::uint64_t>(written),
                      static_cast<std::uint64_t>(total_));
  }

 private:
  Progress& progress_;
  int total_;
  std::string shown_;
  char lastDigit_ = '\0';
};

Reading ReadRecords(Session& session, JournalWriter& writer, RecordRange range,
                    JournalUnload& unload) {
  ReceiptProgress progress(session.progress, range);
  for (int n = range.first; n <= range.last; ++n) {
    if (session.AbortFlag != 0) {
      session.link.AcknowledgeAndDrain();
      return {kAborted};
    }
    std::string record;
    const ResultCode code = RequestRecord(session, n, RecordWait::kFollowUp, record);
    if (code != kOk) return {code};
    const bool end = record[kRecordTypePosition] == kEndRecordType;
    progress.Record(record, unload.recordsWritten + (end ? 0 : 1));
    if (!writer.WriteLine(RecordLine(record))) return {kNotDone, true};
    if (end) {
      unload.endReached = true;
      return {kOk};
    }
    ++unload.recordsWritten;
  }
  SendEndOfReading(session);
  return {kOk};
}

Reading WriteJournal(Session& session, JournalWriter& writer, const JournalInfo& info,
                     const JournalDateTime& now, RecordRange range, JournalUnload& unload) {
  for (const auto& line : JournalHeader(info, now)) {
    if (!writer.WriteLine(line)) return {kNotDone, true};
  }
  return ReadRecords(session, writer, range, unload);
}

JournalUnload NotDone(Session& session, JournalUnload unload) {
  session.talk.ShowMessage(CannotCreateJournalFile(unload.file));
  unload.outcome = kNotDone;
  unload.fileFault = true;
  return unload;
}

}  // namespace

JournalWatcher& NoJournalWatcher() {
  static JournalWatcher none;
  return none;
}

JournalUnload UnloadRecords(Session& session, JournalClock& clock, const JournalInfo& info,
                            RecordRange range, const std::filesystem::path& file,
                            JournalWatcher& watcher) {
  JournalUnload unload;
  unload.file = file;
  // "999999" ends a reading: it is never asked for as a record, so a range that holds
  // nothing else is empty.
  range.last = std::min(range.last, kLastRecordNumber);
  if (range.first < 1 || range.last < range.first) {
    unload.outcome = kRefusedCan;
    return unload;
  }
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  // A folder that cannot be searched: whether the file is there is unknown, so it is not
  // opened (which would empty it unasked).
  if (error) return NotDone(session, unload);
  if (exists && !session.talk.Ask(OverwriteQuestion(file), texts::kQuestionTitle)) {
    unload.outcome = kNotDone;
    return unload;
  }
  JournalWriter writer(file);
  if (!writer.ok()) return NotDone(session, unload);
  ShowStart(session, info, watcher);
  const Reading reading = WriteJournal(session, writer, info, clock.Now(), range, unload);
  session.progress.Clear();
  const bool closed = writer.Close();
  if (reading.lineLost || !closed) {
    session.talk.ShowMessage(CannotCreateJournalFile(file));
    unload.outcome = reading.code == kOk ? kNotDone : reading.code;
    unload.fileFault = true;
    return unload;
  }
  unload.outcome = reading.code;
  return unload;
}

}  // namespace lmk
