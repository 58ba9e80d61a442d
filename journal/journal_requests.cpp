#include "journal_requests.h"

#include "digits.h"
#include "frame.h"
#include "result_codes.h"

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

int SendJournalRequest(Service& service, std::vector<std::uint8_t> request) {
  switch (service.link.SendRequest(std::move(request))) {
    case 0: return kOk;
    case 1: return kInternalError;
    default: return kNoAnswer;
  }
}

void SendEndOfReading(Service& service) {
  PumpWait(service.pump, 10);
  SendJournalRequest(service, EndOfReadingRequest());
}

int ClearJournal(Service& service) {
  const int sent = SendJournalRequest(service, ClearJournalRequest());
  if (sent != kOk) return sent;
  return service.link.AwaitAnswer();
}

}  // namespace lmk
