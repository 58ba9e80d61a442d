#pragma once

namespace lmk {

// Outcome of every exchange and operation; one fixed message per code. The values are also the
// command-line programs' exit statuses.
enum class ResultCode : int {
  kOk = 0,
  kNoAnswer = 1,
  kRefusedNak = 2,  // also an abort inside an abortable answer wait
  kRefusedCan = 3,
  kRefusedB = 4,
  kRefusedF = 5,
  kInternalError = 6,
  kNotDone = 7,
  kAborted = 8,
  kRecordDeleted = 9,
  kRecordFaulty = 10,
  kAlreadyReported = 11,
  kAlreadyReportedToo = 12,
  kAbortedGoodsFull = 13,
};
// The codes are named everywhere without the type's prefix, as they always were.
using enum ResultCode;

// The code's number, as messages and exit statuses show it.
constexpr int CodeNumber(ResultCode code) { return static_cast<int>(code); }

}  // namespace lmk
