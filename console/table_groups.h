#pragma once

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
};

inline constexpr int kGroupCount = 14;

// Groups whose values are texts counted on the ruler Label10.
inline bool IsRulerGroup(int group) { return group >= kOperatorNames && group <= kPaymentNames; }

// Groups 1..7 and 9: one plain value in Edit1.
inline bool IsPlainValueGroup(int group) {
  return (group >= kOperatorNames && group <= kPasswords) || group == kKeyboardLayout;
}

// Keyboard entries that are commands rather than keys.
inline constexpr int kKeyboardPrintEntry = 0;
inline constexpr int kKeyboardFactoryEntry = 33;

}  // namespace lmk
