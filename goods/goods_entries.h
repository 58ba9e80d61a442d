#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lmk {

// The operations of the goods group, one for each of its entries.
enum class GoodsOperation { kFullLoad, kPartialLoad, kAddRecord, kRecordByCode, kRecordByNumber, kUnload, kClear };

// The action buttons an entry of the goods group shows.
enum class GoodsButtons {
  kRun,           // "Выполнить"
  kFindViewEdit,  // "Найти", "Просмотр", "Редактиров."
};

// One entry of the goods group as the main window offers it.
struct GoodsEntry {
  std::string_view caption;  // as the entry list shows it (Windows-1251)
  bool takesArgument;        // Edit1 holds its argument
  std::string_view preset;   // what Edit1 shows when the entry is chosen
  GoodsButtons buttons;
  GoodsOperation operation;
};

// The entries in the order of the list.
std::span<const GoodsEntry> GoodsEntries();

// The entry at `index` of the list; nullopt outside it.
std::optional<GoodsEntry> GoodsEntryAt(int index);

}  // namespace lmk
