#pragma once

#include "result_codes.h"

namespace lmk {

// How a read ends: its code, and whether the code's message is left out (a value with
// nothing to show, a failed write-back of the barcode layouts).
struct ReadOutcome {
  ResultCode code = kOk;
  bool quiet = false;
};

inline ReadOutcome QuietEnding() { return {kNoAnswer, true}; }

}  // namespace lmk
