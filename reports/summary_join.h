#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "outcome.h"
#include "shift_files.h"
#include "work_progress.h"

namespace lmk {

struct SummaryJob {
  std::filesystem::path folder;  // holds the shift reports and receives the summary
  std::string terminal;          // as the terminal reports it: it names the files
  ShiftRange range;
  char state = '0';  // the journal-information state digit: not "0" leaves the last shift open
};

// Joins the reports of the shifts of the range into the summary, renumbering their lines
// and closing each shift with a "61" line. 0 done; 6 or 7 on a failure (with a message where
// the operator needs one), which leaves the earlier summary as it was; 8 aborted, the summary
// ending with "Прервано оператором".
Outcome JoinShiftReports(const SummaryJob& job, WorkProgress& progress);
// The same join over reports in memory: `reports[i]` is the report of shift range.first + i
// (a shift past the list has none, as a missing file); the summary goes to `summary`, which
// after a failure holds what was joined before it.
Outcome JoinShiftTexts(const SummaryJob& job, std::span<const std::string_view> reports,
                       std::string& summary, WorkProgress& progress);

}  // namespace lmk
