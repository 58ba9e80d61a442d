#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table_groups.h"

namespace lmk {

// What an entry of group 11 does.
enum class JournalOperation {
  kUnloadWholeJournal,
  kUnloadRecordRange,
  kFindReceipt,
  kUnloadReceipt,
  kClearJournal,
};

// One entry of group 11, as the window lists it.
struct JournalEntry {
  std::string caption;    // Windows-1251, exactly as the list shows it
  bool takesValue;        // Edit1 holds its argument: the range or the receipt number
  std::string preset;     // Edit1's text when the entry is chosen
  GroupButtons buttons;   // "Выполнить"
  JournalOperation operation;
};

// Group 11's entries in list order.
const std::vector<JournalEntry>& JournalEntries();

// The entry at a position of the list; nullopt outside it.
std::optional<JournalOperation> JournalOperationAt(int entryIndex);

// The position of an operation's entry in the list.
int JournalEntryIndex(JournalOperation operation);

}  // namespace lmk
