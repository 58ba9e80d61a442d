#pragma once

#include <string>
#include <vector>

#include "config_copy.h"
#include "copied_entries.h"
#include "outcome.h"
#include "session.h"

namespace lmk {

// Reads `entries` on the open port under the session's register model into a copy (date
// left empty). A value that has nothing to show (a list digit without a name) is left out.
// Stopped, the outcome's message names the entry: "Не считано: <entry>", then the code's
// message; "Прервать" (the session's AbortFlag) stops between two entries as kAborted.
Outcome ReadTerminalCopy(Session& session, const std::vector<ConfigEntry>& entries,
                         ConfigCopy& copy);

// One entry to write: what the file says and what the terminal holds.
struct ConfigDifference {
  ConfigEntry entry;
  std::string inFile;
  std::string inTerminal;
};

// Writes the file's value of each difference on the open port, in order; stops at the
// first that is refused or not answered, the outcome's message "Не записано: <entry>" with
// the code's message unless the refusal has been said. `written` counts the entries the
// terminal took.
Outcome WriteDifferences(Session& session, const std::vector<ConfigDifference>& differences,
                         int& written);

}  // namespace lmk
