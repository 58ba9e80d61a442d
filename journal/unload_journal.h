#pragma once

#include <filesystem>

#include "journal_clock.h"
#include "journal_info.h"
#include "journal_range.h"
#include "journal_watcher.h"
#include "outcome.h"
#include "session.h"

namespace lmk {

// What an unload did.
struct JournalUnload {
  Outcome outcome;
  // The file it wrote or was to write; empty when it stopped before it named one (the
  // information or the receipt search failed).
  std::filesystem::path file;
  int recordsWritten = 0;   // record lines under the header, the end line not counted
  bool endReached = false;  // the terminal's end record came and closes the file
  bool fileFault = false;   // the file could not be created or written
};

// Records range.first..range.last of the journal into `file`: header lines 1-5, then one
// line per record, stopping early at the end record "E". kRefusedCan for a range that is
// empty once 999999 is left out (nothing asked, no file touched); kNotDone when the file is
// not to be overwritten ("Переписать?" through session.talk) or cannot be created or
// written; kAborted after the AbortFlag; the wait's code when a record does not come;
// kInternalError when what came is not a record. A stopped file keeps the lines written
// before. Its messages come before the code's, which the caller still shows.
JournalUnload UnloadRecords(Session& session, JournalClock& clock, const JournalInfo& info,
                            RecordRange range, const std::filesystem::path& file,
                            JournalWatcher& watcher = NoJournalWatcher());

}  // namespace lmk
