#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "outcome.h"
#include "progress.h"
#include "shift_files.h"

namespace lmk {

// What the summary joins: the journal information's terminal and state digit, and the
// shifts (those FindSummaryRange found, or as the engineer changed them).
struct SummaryJob {
  std::filesystem::path folder;  // holds the shift reports and receives the summary
  std::string terminal;          // as the terminal reports it: it names the files
  ShiftRange range;
  char state = '0';  // the journal-information state digit: not "0" leaves the last shift open
};

// Group 14, "2.Сформир.общий отчет в формате Стелла": joins the reports of the shifts of
// the range into the summary, renumbering their lines and closing each shift with a "61"
// line. 0 done; 6 or 7 on a failure (with a message where the operator needs one), which
// leaves the earlier summary as it was; 8 when `abortFlag` was raised before a shift, the
// summary ending with "Прервано оператором". The progress shows the terminal
// (texts::kTerminalLabel), then the shift joined, with the bytes read, and keeps the front
// end alive; the flag is read, never cleared.
Outcome BuildSummary(const SummaryJob& job, Progress& progress, const int& abortFlag);
// The same join over reports in memory: `reports[i]` is the report of shift range.first + i
// (a shift past the list has none, as a missing file); the summary goes to `summary`, which
// after a failure holds what was joined before it. Nothing stops it.
Outcome JoinShiftTexts(const SummaryJob& job, std::span<const std::string_view> reports,
                       std::string& summary, Progress& progress);

}  // namespace lmk
