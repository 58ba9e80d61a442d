#pragma once

#include <string>
#include <utility>

#include "result_codes.h"

namespace lmk {

// How an operation ended: its code, whether the user has already been told (the operation
// asked or showed its own message), and a message of the operation's own to show instead of
// the code's (Windows-1251; empty: the code's own message, if any).
struct Outcome {
  ResultCode code = kOk;
  bool shown = false;
  std::string message;

  Outcome() = default;
  Outcome(ResultCode c) : code(c) {}  // NOLINT: a bare code is an outcome with its own message
  Outcome(ResultCode c, std::string text) : code(c), message(std::move(text)) {}

  static Outcome Shown(ResultCode c) {
    Outcome outcome(c);
    outcome.shown = true;
    return outcome;
  }
  bool ok() const { return code == kOk; }
};

}  // namespace lmk
