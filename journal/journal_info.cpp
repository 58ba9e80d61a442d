/*
 * Asks the terminal about its journal and parses the reply into terminal, shift and state. The
 * reply must hold at least 9 characters: 4 terminal digits, 4 shift digits, then the state
 * character at position 8; anything after that is ignored.
 */
#include "journal_info.h"

#include "digits.h"
#include "journal_record.h"
#include "journal_requests.h"

namespace lmk {

namespace {

constexpr std::size_t kInfoLength = 9;
constexpr std::size_t kNumberWidth = 4;

bool IsFourDigits(const std::string& text) {
  return text.size() == kNumberWidth && AllDigits(text);
}

}  // namespace

ResultCode ParseJournalInfo(const std::string& answer, JournalInfo& info) {
  if (answer.size() < kInfoLength) return kInternalError;
  JournalInfo parsed{answer.substr(0, kNumberWidth), answer.substr(kNumberWidth, kNumberWidth),
                     answer[2 * kNumberWidth]};
  if (!IsFourDigits(parsed.terminal) || !IsFourDigits(parsed.shift)) return kInternalError;
  // A well-formed reply with shift "0000" still fails, as kNotDone, and leaves `info` untouched.
  if (parsed.shift == "0000") return kNotDone;
  info = parsed;
  return kOk;
}

ResultCode RequestJournalInfo(Session& session, JournalInfo& info) {
  const ResultCode sent = SendJournalRequest(session, JournalInfoRequest());
  if (sent != kOk) return sent;
  PumpWait(session.pump, 30);
  const ResultCode code = session.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  return ParseJournalInfo(AnswerData(session.link.LastFrame()), info);
}

}  // namespace lmk
