#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "outcome.h"
#include "work_progress.h"

namespace lmk {

// Converts one journal file into its report file. 0 when the journal ended with its end
// line; 7 on a failure: a fault in the journal ends the report with "Bad" (the outcome may
// carry a message), a write or read that failed leaves the earlier report as it was, with
// its message; 8 when aborted (the report ends with "Прервано оператором").
Outcome ConvertJournalFile(const std::filesystem::path& journal,
                           const std::filesystem::path& report, WorkProgress& progress);
// The same conversion of a journal's content in memory into `report`; `journalName` names
// it in messages.
Outcome ConvertJournalText(std::string_view journal, const std::filesystem::path& journalName,
                           std::string& report, WorkProgress& progress);

}  // namespace lmk
