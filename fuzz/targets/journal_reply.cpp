// A journal record reply ("31") and an information reply ("33") from any frame: a record
// taken has its digits and type and no line end, its file line stays within 100 bytes; the
// information taken holds the digits that become file names.
#include <algorithm>

#include "fuzz_support.h"
#include "journal_info.h"
#include "journal_record.h"

using namespace lmk;

namespace {

void CheckRecord(std::span<const std::uint8_t> frame) {
  const auto record = RecordOf(frame);
  if (!record) return;
  fuzz::Require(record->size() > kRecordTypePosition);
  fuzz::Require(fuzz::AllDigits(record->substr(0, 6)));
  fuzz::Require(record->find_first_of("\r\n") == std::string::npos);
  const std::string line = RecordLine(*record);
  fuzz::Require(line.size() <= 100);
  fuzz::Require(line.find_first_of("\r\n") == std::string::npos);
  if (const auto receipt = ReceiptNumberOf(*record)) fuzz::Require(*receipt >= 0 && *receipt <= 99999);
}

void CheckInfo(std::span<const std::uint8_t> frame) {
  JournalInfo info;
  const ResultCode code = ParseJournalInfo(AnswerData(frame), info);
  fuzz::Require(code == kOk || code == kInternalError || code == kNotDone);
  if (code != kOk) return;
  fuzz::Require(info.terminal.size() == 4 && fuzz::AllDigits(info.terminal));
  fuzz::Require(info.shift.size() == 4 && fuzz::AllDigits(info.shift) && info.shift != "0000");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span frame(data, size);
  const std::string answer = AnswerData(frame);
  fuzz::Require(answer.size() <= size);
  CheckRecord(frame);
  CheckInfo(frame);
  return 0;
}
