/*
 * Extracts an answer frame's data and turns it into journal records. RequestRecord sends the read
 * request, waits in the mode asked, and keeps the reply only if RecordOf accepts it; RecordLine
 * and ReceiptNumberOf then read a kept record for its file line and its receipt.
 */
#include "journal_record.h"

#include <algorithm>

#include "frame.h"
#include "journal_requests.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kFrameTail = 2;  // ETX and check byte
constexpr std::size_t kRecordNumberWidth = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string AnswerData(std::span<const std::uint8_t> frame) {
  // A frame exactly the status length carries no data, and one shorter than the data position plus
  // ETX and check byte has none; this also keeps the subspan below in range.
  if (frame.size() == kStatusFrameLength || frame.size() < kAnswerDataPosition + kFrameTail) return {};
  const auto data = frame.subspan(kAnswerDataPosition, frame.size() - kAnswerDataPosition - kFrameTail);
  return std::string(data.begin(), data.end());
}

std::optional<std::string> RecordOf(std::span<const std::uint8_t> frame) {
  std::string record = AnswerData(frame);
  // A length past the type position also guarantees that the six number characters exist.
  if (record.size() <= kRecordTypePosition) return std::nullopt;
  const auto number = record.begin() + static_cast<std::ptrdiff_t>(kRecordNumberWidth);
  if (!std::all_of(record.begin(), number, IsDigit) || !IsLetter(record[kRecordTypePosition])) {
    return std::nullopt;
  }
  if (record.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  return record;
}

std::string RecordLine(const std::string& record) {
  // When neither ETX nor the end type occurs, npos makes the min fall to kJournalLineLimit.
  const std::size_t cut = record.find_first_of(std::string{static_cast<char>(kEtx), kEndRecordType});
  return record.substr(0, std::min(cut, kJournalLineLimit));
}

std::optional<int> ReceiptNumberOf(const std::string& record) {
  if (record.size() < kReceiptPosition + kReceiptWidth) return std::nullopt;
  int value = 0;
  for (std::size_t i = kReceiptPosition; i < kReceiptPosition + kReceiptWidth; ++i) {
    if (!IsDigit(record[i])) return std::nullopt;
    value = value * 10 + (record[i] - '0');
  }
  return value;
}

ResultCode RequestRecord(Session& session, int number, RecordWait wait, std::string& record) {
  const ResultCode sent = SendJournalRequest(session, ReadRecordRequest(number));
  if (sent != kOk) return sent;
  // A follow-up wait uses no pause, an abortable one a 3 ms pause.
  PumpWait(session.pump, wait == RecordWait::kFollowUp ? 0 : 3);
  const ResultCode code = wait == RecordWait::kFollowUp ? session.link.AwaitFollowUp()
                                                        : session.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  auto received = RecordOf(session.link.LastFrame());
  if (!received) return kInternalError;
  record = std::move(*received);
  return kOk;
}

}  // namespace lmk
