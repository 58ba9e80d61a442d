#pragma once

#include <filesystem>

#include "journal_clock.h"
#include "journal_info.h"
#include "service.h"

namespace lmk {

// Records first..last of the journal into `file`: header lines 1-5, then one line per
// record, stopping early at the end record "E". kRefusedCan for a range that is empty once
// 999999 is left out (nothing asked, no file touched); kNotDone when the file is not to be
// overwritten or cannot be created or written; kAborted after "Прервать"; the wait's code
// when a record does not come; kInternalError when what came is not a record. A stopped
// file keeps the lines written before.
int UnloadJournal(Service& service, JournalClock& clock, const JournalInfo& info, int first,
                  int last, const std::filesystem::path& file);

}  // namespace lmk
