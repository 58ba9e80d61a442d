#pragma once

#include <string>
#include <vector>

#include "table_groups.h"

namespace lmk {

// What an entry of group 12 does.
enum class DumpOperation {
  kReadRom,
};

// One entry of group 12, as the window lists it.
struct DumpEntry {
  std::string caption;   // Windows-1251, exactly as the list shows it
  bool takesValue;       // Edit1 holds an argument
  std::string preset;    // Edit1's text when the entry is chosen
  GroupButtons buttons;  // "Начать"
  DumpOperation operation;
};

// Group 12's entries in list order.
const std::vector<DumpEntry>& DumpEntries();

}  // namespace lmk
