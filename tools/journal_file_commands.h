#pragma once

#include <string>
#include <vector>

#include "result_codes.h"

namespace lmk::tools {

// The journal conversion and the summary report from a shell, as lmk-journal and lmk journal
// run them: on success the file written on stdout, otherwise the message on stderr.
struct JournalFileCommand {
  std::string usage;       // "lmk-journal", "lmk journal"
  std::string messages;    // "lmk-journal", "lmk"
  int (*statusOf)(ResultCode code);  // the exit status of a code other than kOk
};

// The words after "convert" and after "summary".
int ConvertJournal(const JournalFileCommand& names, const std::vector<std::string>& arguments);
int SummariseShifts(const JournalFileCommand& names, const std::vector<std::string>& arguments);

}  // namespace lmk::tools
