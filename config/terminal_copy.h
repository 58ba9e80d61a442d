#pragma once

#include <string>
#include <vector>

#include "config_copy.h"
#include "config_entries.h"
#include "copy_progress.h"
#include "result_codes.h"
#include "service.h"

namespace lmk {

// Where a run through the entries stopped: the code and the entry's caption.
struct CopyStop {
  ResultCode code = kOk;
  std::string caption;
};

// Reads `entries` on the open port under state.RegisterModel into a copy (date left
// empty). A value that has nothing to show (a list digit without a name) is left out.
CopyStop ReadTerminalCopy(Service& service, const std::vector<ConfigEntry>& entries,
                          CopyProgress& progress, ConfigCopy& copy);

// One entry to write: what the file says and what the terminal holds.
struct ConfigDifference {
  ConfigEntry entry;
  std::string inFile;
  std::string inTerminal;
};

// Writes the file's value of each difference on the open port, in order; stops at the
// first that is refused or not answered. `written` counts the entries the terminal took.
CopyStop WriteDifferences(Service& service, const std::vector<ConfigDifference>& differences,
                          CopyProgress& progress, int& written);

}  // namespace lmk
