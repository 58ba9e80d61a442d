#pragma once

#include <string>

#include "result_codes.h"
#include "session.h"

namespace lmk {

// What the terminal says about its journal ("33").
struct JournalInfo {
  std::string terminal;  // 4 digits
  std::string shift;     // 4 digits: the last shift closure
  char state = '0';      // the state digit
};

// "33", 30 ms, AwaitAnswerAbortable. kOk with `info` filled; kInternalError when the reply
// is shorter than 9 characters or the terminal or shift is not 4 digits (they become file
// names); kNotDone when no shift was closed yet ("0000"); else the wait's code.
ResultCode RequestJournalInfo(Session& session, JournalInfo& info);

// The reply's fields from frame position 5, checked as above.
ResultCode ParseJournalInfo(const std::string& answer, JournalInfo& info);

}  // namespace lmk
