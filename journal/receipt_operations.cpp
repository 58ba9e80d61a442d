#include "digits.h"
#include "journal_operations.h"
#include "journal_record.h"
#include "journal_requests.h"
#include "journal_texts.h"

namespace lmk {

namespace {

constexpr int kSearchLimit = 250;
constexpr std::size_t kFirstRecordWidth = 6;

// "32": the number of the receipt's first record, which must be a record number.
ResultCode AskFirstRecord(Session& session, int receipt, int& firstRecord) {
  const ResultCode sent = SendJournalRequest(session, FindReceiptRequest(receipt));
  if (sent != kOk) return sent;
  PumpWait(session.pump, 30);
  const ResultCode code = session.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  const std::string answer = AnswerData(session.link.LastFrame());
  const auto number = DigitsValue(answer.substr(0, kFirstRecordWidth));
  if (answer.size() < kFirstRecordWidth || !number || *number < 1 ||
      *number > kLastRecordNumber) {
    return kInternalError;
  }
  firstRecord = *number;
  return kOk;
}

// Does record n belong to the receipt? Record 999999 does not exist: the receipt ends there.
ResultCode Belongs(Session& session, int n, int receipt, bool& belongs) {
  belongs = false;
  if (n > kLastRecordNumber) return kOk;
  std::string record;
  const ResultCode code = RequestRecord(session, n, RecordWait::kAbortable, record);
  if (code != kOk) return code;
  belongs = ReceiptNumberOf(record) == receipt;
  return kOk;
}

// Reads on after the first record until one belongs to another receipt; the last record
// is the one before it.
ResultCode FindReceiptEnd(Session& session, int receipt, ReceiptRecords& found,
                          JournalWatcher& watcher) {
  for (int n = found.firstRecord + 1; n <= found.firstRecord + kSearchLimit; ++n) {
    bool belongs = false;
    const ResultCode code = Belongs(session, n, receipt, belongs);
    if (code != kOk) return code;
    if (!belongs) {
      session.progress.Waiting(false);
      SendEndOfReading(session);
      found.lastRecord = n - 1;
      watcher.ReceiptFound(found.firstRecord, found.lastRecord);
      return kOk;
    }
  }
  SendEndOfReading(session);
  session.talk.ShowMessage(kReceiptEndNotFound);
  return kNotDone;
}

ReceiptRecords Search(Session& session, int receipt, JournalWatcher& watcher) {
  ReceiptRecords found;
  found.outcome = AskFirstRecord(session, receipt, found.firstRecord);
  if (!found.outcome.ok()) return found;
  watcher.ReceiptStartFound(found.firstRecord);
  found.outcome = FindReceiptEnd(session, receipt, found, watcher);
  return found;
}

}  // namespace

ReceiptRecords FindReceipt(Session& session, int receipt, JournalWatcher& watcher) {
  session.progress.Waiting(true);
  ReceiptRecords found = Search(session, receipt, watcher);
  session.progress.Waiting(false);
  return found;
}

JournalUnload UnloadReceipt(Session& session, JournalClock& clock, int receipt,
                            const UnloadTarget& target, JournalWatcher& watcher) {
  const ReceiptRecords found = FindReceipt(session, receipt, watcher);
  JournalUnload unload;
  unload.outcome = found.outcome;
  if (!found.outcome.ok()) return unload;
  session.progress.Waiting(true);
  session.link.AwaitStatus();  // whatever it brings
  JournalInfo info;
  unload.outcome = RequestJournalInfo(session, info);
  // Only an empty range is nothing to do; a refusal during the transfer stays a refusal.
  if (unload.outcome.ok() && found.lastRecord >= found.firstRecord) {
    unload = UnloadRecords(session, clock, info, {found.firstRecord, found.lastRecord},
                           TargetFile(target, info, ReceiptExtension(receipt)), watcher);
  }
  session.progress.Waiting(false);
  return unload;
}

}  // namespace lmk
