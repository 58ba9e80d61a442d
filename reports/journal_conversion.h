#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "outcome.h"
#include "progress.h"

namespace lmk {

// Group 14, "1.Преобразовать ЭЖ в формат Стелла": one journal file becomes its report file.
// 0 when the journal ended with its end line; 7 on a failure: a fault in the journal ends
// the report with "Bad" (the outcome may carry a message), a write or read that failed
// leaves the earlier report as it was, with its message; 8 when `abortFlag` was raised (the
// report ends with "Прервано оператором"). Between receipts the progress hears of the bytes
// read and keeps the front end alive; the flag is read after that, never cleared.
Outcome ConvertJournal(const std::filesystem::path& journal, const std::filesystem::path& report,
                       Progress& progress, const int& abortFlag);
// The same conversion of a journal's content in memory into `report`; `journalName` names
// it in messages. Nothing stops it.
Outcome ConvertJournalText(std::string_view journal, const std::filesystem::path& journalName,
                           std::string& report, Progress& progress);

}  // namespace lmk
