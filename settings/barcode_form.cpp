/*
 * Models the weight-barcode window, in which row i edits prefix 20+i. OpenBarcodeForm fills each
 * row from the two exchange strings: a layout digit per row and a first-field length character per
 * row. The save handler stores them back only after every length passes. The discard and reset
 * handlers never touch the stored strings. BarcodeDone tells the caller which way the window
 * closed.
 */
#include "barcode_form.h"

#include <cstddef>

#include "cp1251.h"

namespace lmk {

namespace {

// Row 0 is prefix 20, so the message for row r names 20+r.
constexpr int kFirstPrefix = 20;
constexpr int kLayouts = 5;
// Reset selects list position 1 and length '5' in every row.
constexpr int kResetLayout = 1;
constexpr char kResetLength = '5';

// Gives the list position for a row's stored digit. For example, '3' gives 3, while '7', a
// non-digit or a row past the end of the string gives -1, which means no selection.
int LayoutPosition(const std::string& layouts, std::size_t row) {
  if (row >= layouts.size()) return -1;
  const int digit = layouts[row] - '0';
  return digit >= 0 && digit < kLayouts ? digit : -1;
}

// A row beyond the stored text gets an empty length field, which a later save refuses.
std::string CharacterAt(const std::string& text, std::size_t row) {
  return row < text.size() ? text.substr(row, 1) : std::string();
}

// A row without a selection keeps the digit it was read with, so an unknown layout of the
// terminal survives a save unchanged.
std::string LayoutDigits(const BarcodeForm& form, const std::string& readLayouts) {
  std::string digits;
  for (std::size_t row = 0; row < form.ComboBox.size(); ++row) {
    const int selected = form.ComboBox[row].selected;
    if (selected >= 0 && selected < kLayouts) {
      digits += static_cast<char>('0' + selected);
    } else {
      // A row past the end of the read text that has no selection is written as '0'.
      digits += row < readLayouts.size() ? readLayouts[row] : '0';
    }
  }
  return digits;
}

bool HasOneCharacter(const std::string& length) { return length.size() == 1; }
// Reads length[0] without a size check, so it is only safe after HasOneCharacter has passed for
// every row.
bool IsAllowedLength(const std::string& length) { return length[0] >= '4' && length[0] <= '6'; }

// Index of the first row whose length fails `check`; -1 when none does.
int FirstFailingRow(const BarcodeForm& form, bool (*check)(const std::string&)) {
  for (std::size_t row = 0; row < form.Edit.size(); ++row) {
    if (!check(form.Edit[row].caption)) return static_cast<int>(row);
  }
  return -1;
}

// Every field is checked for its size before any for its digit.
bool LengthsAccepted(const BarcodeForm& form, Conversation& dialogs) {
  // The size check runs over all rows first, so IsAllowedLength never sees an empty field.
  for (const auto check : {HasOneCharacter, IsAllowedLength}) {
    const int row = FirstFailingRow(form, check);
    if (row >= 0) {
      dialogs.ShowMessage(cp1251("Ошибка значения длины первого поля \r для префикса ") +
                          std::to_string(kFirstPrefix + row));
      return false;
    }
  }
  return true;
}

}  // namespace

void OpenBarcodeForm(BarcodeForm& form, BarcodeExchange& state) {
  form.caption = BarcodeFormTitle();
  form.visible = true;
  state.BarcodeDone = 0;
  for (std::size_t row = 0; row < form.ComboBox.size(); ++row) {
    // Every row is rebuilt from scratch, so selections and texts from an earlier opening do not
    // carry over.
    form.ComboBox[row] = {true, "", BarcodeLayoutItems(), LayoutPosition(state.BarcodePrefix1, row)};
    form.Edit[row] = {true, CharacterAt(state.BarcodePrefix2, row), {}, -1};
  }
}

void BarcodeSaveClick(BarcodeForm& form, BarcodeExchange& state, Conversation& dialogs) {
  // The layouts are taken from the list selections before validation, and they are stored only if
  // the lengths pass.
  const std::string layouts = LayoutDigits(form, state.BarcodePrefix1);
  if (!LengthsAccepted(form, dialogs)) return;
  std::string lengths;
  // Each field has been checked to be one character, so this builds one character per row, in row
  // order.
  for (const auto& edit : form.Edit) lengths += edit.caption;
  state.BarcodePrefix1 = layouts;
  state.BarcodePrefix2 = lengths;
  form.visible = false;
  // This is set last, so a caller waiting on BarcodeDone sees both strings already stored.
  state.BarcodeDone = 1;
}

void BarcodeDiscardClick(BarcodeForm& form, BarcodeExchange& state) {
  form.visible = false;
  state.BarcodeDone = 2;
}

// Only the controls change; the exchange strings keep their values until a save.
void BarcodeResetClick(BarcodeForm& form) {
  for (auto& list : form.ComboBox) list.selected = kResetLayout;
  for (auto& edit : form.Edit) edit.caption.assign(1, kResetLength);
}

}  // namespace lmk
