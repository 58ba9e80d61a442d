/*
 * Builds the journal's request frames and sends them. A record read is ended by reading
 * kEndOfReading, sent after a short pause without awaiting any answer; a clear waits for the
 * terminal's confirmation.
 */
#include "journal_requests.h"

#include "digits.h"
#include "frame.h"

namespace lmk {

std::vector<std::uint8_t> JournalInfoRequest() { return MakeRequest("33", ""); }

std::vector<std::uint8_t> ReadRecordRequest(int record) {
  return MakeRequest("31", DigitField(std::to_string(record), 6));
}

std::vector<std::uint8_t> EndOfReadingRequest() { return ReadRecordRequest(kEndOfReading); }

std::vector<std::uint8_t> FindReceiptRequest(int receipt) {
  return MakeRequest("32", DigitField(std::to_string(receipt), 5));
}

std::vector<std::uint8_t> ClearJournalRequest() { return MakeRequest("30", ""); }

ResultCode SendJournalRequest(Session& session, std::vector<std::uint8_t> request) {
  switch (session.link.SendRequest(std::move(request))) {
    case kRequestSent: return kOk;
    // Any other send result, not only one refused by the line, counts as no answer.
    case kRequestUnframeable: return kInternalError;
    default: return kNoAnswer;
  }
}

void SendEndOfReading(Session& session) {
  PumpWait(session.pump, 10);
  // The send result is dropped, since no answer follows.
  SendJournalRequest(session, EndOfReadingRequest());
}

ResultCode EraseJournal(Session& session) {
  const ResultCode sent = SendJournalRequest(session, ClearJournalRequest());
  if (sent != kOk) return sent;
  return session.link.AwaitAnswer();
}

}  // namespace lmk
