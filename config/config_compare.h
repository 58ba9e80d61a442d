#pragma once

#include <string>
#include <vector>

#include "config_copy.h"
#include "terminal_copy.h"

namespace lmk {

// What a restore of `file` onto the terminal read as `terminal` would write.
struct ConfigComparison {
  std::vector<ConfigDifference> differences;
  // Windows-1251 lines for the engineer: a group left out, lines of the file that cannot
  // be written.
  std::vector<std::string> warnings;
  // Lines of the file a restore cannot write (no such entry in this terminal, a value
  // name its list does not offer, group 13 of another register family): each is a
  // difference too.
  int skipped = 0;
};

// Entries of `entries` whose value in the file differs from the terminal's; an entry the
// file leaves out is left as it is. Group 13 is compared only when the file comes from a
// register of the terminal's family.
ConfigComparison CompareCopies(const ConfigCopy& file, const ConfigCopy& terminal,
                               const std::vector<ConfigEntry>& entries);

// True when both models are known and share one settings table.
bool SameRegisterFamily(int model, int otherModel);

// The entries a restore of `file` reads: group 13 only from a register of the same family.
std::vector<ConfigEntry> EntriesToCompare(const ConfigCopy& file, int terminalModel);

}  // namespace lmk
