#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lmk {

// TableGroup: the position in typ_zag plus 1.
enum TableGroupNumber : int {
  kOperatorNames = 1,
  kDepartmentNames = 2,
  kTaxNames = 3,
  kReceiptTexts = 4,
  kPaymentNames = 5,
  kTaxRates = 6,
  kPasswords = 7,
  kTerminalSettings = 8,
  kKeyboardLayout = 9,
  kGoodsOperations = 10,
  kJournalOperations = 11,
  kRomDump = 12,
  kRegisterSettings = 13,
  kFileOperations = 14,
  kConfigCopy = 15,
};

// The buttons a group shows as soon as it is chosen.
struct GroupButtons {
  bool read;   // " Считать из ЛМК"
  bool write;  // "Записать в ЛМК"
  bool run;    // "Выполнить"
  bool start;  // "Начать"
};

// Everything the main window knows about one group of typ_zag. Its entry lists are in tables/.
struct TableGroupRow {
  TableGroupNumber number;
  std::string name;               // the line of typ_zag, Windows-1251
  std::string_view readCommand;   // reads an entry; empty when the group has no read
  std::string_view writeCommand;  // writes an entry; empty when the group has no write
  GroupButtons buttons;
  bool plainValue;  // one value in Edit1
  bool ruler;       // its values are texts, counted on the ruler Label10
  // Characters a text value holds, and under a register with narrow texts; 0: not a text.
  std::size_t textWidth;
  std::size_t narrowTextWidth;
  bool commandEnds;   // its first and last entries are commands: print and factory settings
  bool keepsProgress;  // Label8 and Label9 stay as they are when the group is chosen
};

// The 15 groups in typ_zag order.
const std::vector<TableGroupRow>& TableGroups();

inline constexpr int kGroupCount = 15;

// The row of group 1..15; nullptr for any other number.
const TableGroupRow* FindTableGroup(int group);

// Groups whose values are texts counted on the ruler Label10.
bool IsRulerGroup(int group);

// Groups 1..7 and 9: one plain value in Edit1.
bool IsPlainValueGroup(int group);

}  // namespace lmk
