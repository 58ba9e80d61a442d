/*
 * Holds group 11's list of entries, built once on first use and shared after that, and maps
 * between a list position and the operation it runs. Both mappings follow the list order, so
 * moving an entry changes the index of each operation after it.
 */
#include "journal_entries.h"

#include "cp1251.h"

namespace lmk {

namespace {

// Every entry shows this same button set.
constexpr GroupButtons kRun{false, false, true, false};

std::vector<JournalEntry> AllEntries() {
  using Op = JournalOperation;
  return {
      {cp1251("1.Выгрузить ЭЖ полностью"), false, "", kRun, Op::kUnloadWholeJournal},
      {cp1251("2.Выгрузить ЭЖ частично (по ном.зап.)"), true, "1-15000", kRun,
       Op::kUnloadRecordRange},
      {cp1251("3.Найти чек по его номеру"), true, "", kRun, Op::kFindReceipt},
      {cp1251("4.Выгрузить чек по его номеру"), true, "", kRun, Op::kUnloadReceipt},
      {cp1251("5.Очистить ЭЖ"), false, "", kRun, Op::kClearJournal},
  };
}

}  // namespace

const std::vector<JournalEntry>& JournalEntries() {
  static const std::vector<JournalEntry> entries = AllEntries();
  return entries;
}

std::optional<JournalOperation> JournalOperationAt(int entryIndex) {
  const auto& entries = JournalEntries();
  // A negative index or one past the end gives nullopt, e.g. 5 when there are five entries.
  if (entryIndex < 0 || entryIndex >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[static_cast<std::size_t>(entryIndex)].operation;
}

int JournalEntryIndex(JournalOperation operation) {
  const auto& entries = JournalEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].operation == operation) return static_cast<int>(i);
  }
  // -1 when no entry runs the operation.
  return -1;
}

}  // namespace lmk
