#pragma once

#include <string>

#include "result_codes.h"

namespace lmk {

// How a piece of report work ended: its ResultCode and the message that goes with it
// (Windows-1251; empty when the code's own message, or none, is meant).
struct Outcome {
  int code = kOk;
  std::string message;
};

}  // namespace lmk
