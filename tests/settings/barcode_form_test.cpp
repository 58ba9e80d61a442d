/*
 * Tests the local barcode window model: opening it from two ten-character strings holding one
 * layout digit and one first-field length per row, and what Reset, Save and Discard leave in the
 * form and in BarcodeExchange. Save checks the rows' lengths, shows one message naming prefix 20
 * plus the first bad row and stores nothing. BarcodeDone reads 0 after opening or a refused save,
 * 1 after a save and 2 after a discard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode_form.h"
#include "cp1251.h"
#include "scripted_dialogs.h"

namespace lmk {
namespace {

// Rows 0 to 9 stand for prefixes 20 to 29, so row 1 is reported as 21.
std::string PrefixMessage(int prefix) {
  return cp1251("Ошибка значения длины первого поля \r для префикса ") + std::to_string(prefix);
}

class BarcodeWindowModel : public testing::Test {
 protected:
  void Open(std::string layouts, std::string lengths) {
    state.BarcodePrefix1 = std::move(layouts);
    state.BarcodePrefix2 = std::move(lengths);
    // The form never sets 9, so a test can see opening reset it to 0.
    state.BarcodeDone = 9;
    OpenBarcodeForm(form, state);
  }

  // "" when the row's list has no selection.
  std::string LayoutShown(std::size_t row) const {
    const Control& list = form.ComboBox[row];
    return list.selected < 0 ? "" : list.items.at(static_cast<std::size_t>(list.selected));
  }

  BarcodeExchange state;
  BarcodeForm form;
  test::ScriptedDialogs dialogs;
};

TEST_F(BarcodeWindowModel, OpeningShowsEveryRowOfTheReadValue) {
  Open("0123400000", "5555566666");
  const std::string layouts[] = {cp1251("0.Обычный ШК"), cp1251("1.Код+вес   "),
                                 cp1251("2.Код+цена  "), cp1251("3.Вес+код   "),
                                 cp1251("4.Цена+код  ")};
  for (std::size_t row = 0; row < 10; ++row) {
    SCOPED_TRACE(20 + row);
    EXPECT_EQ(form.ComboBox[row].items.size(), 5u);
    // Rows 5 to 9 read digit 0 and so show the first layout.
    EXPECT_EQ(LayoutShown(row), layouts[row < 5 ? row : 0]);
    EXPECT_EQ(form.Edit[row].caption, row < 5 ? "5" : "6");
  }
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(form.caption, cp1251("Локальный (весовой) штрих-код"));
  EXPECT_EQ(state.BarcodeDone, 0);
}

TEST_F(BarcodeWindowModel, ResetThenSaveStoresOnesAndFives) {
  Open("0123400000", "5555566666");
  BarcodeResetClick(form);
  BarcodeSaveClick(form, state, dialogs);
  EXPECT_EQ(state.BarcodePrefix1, "1111111111");
  EXPECT_EQ(state.BarcodePrefix2, "5555555555");
  EXPECT_EQ(state.BarcodeDone, 1);
  EXPECT_FALSE(form.visible);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(BarcodeWindowModel, SizesAreCheckedBeforeDigits) {
  Open("0123400000", "5555566666");
  // Rows 1 and 2 are both bad, but only 21 is reported, so a save stops at the lowest bad row.
  form.Edit[1].caption = "";
  form.Edit[2].caption = "7";
  BarcodeSaveClick(form, state, dialogs);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{PrefixMessage(21)});

  dialogs.Clear();
  form.Edit[1].caption = "4";
  BarcodeSaveClick(form, state, dialogs);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{PrefixMessage(22)});
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(state.BarcodeDone, 0);
  EXPECT_EQ(state.BarcodePrefix2, "5555566666");

  dialogs.Clear();
  form.Edit[2].caption = "6";
  BarcodeSaveClick(form, state, dialogs);
  EXPECT_TRUE(dialogs.messages().empty());
  // In these cases lengths 4, 5 and 6 pass while 3 and 7 are refused; row 1's "4" and row 2's "6"
  // land at positions 1 and 2.
  EXPECT_EQ(state.BarcodePrefix2, "5465566666");
  EXPECT_EQ(state.BarcodeDone, 1);
}

TEST_F(BarcodeWindowModel, EachBadLengthIsReportedForItsPrefix) {
  for (const std::string bad : {"", "55", "3", "7", "a", " "}) {
    for (const std::size_t row : {std::size_t{0}, std::size_t{9}}) {
      SCOPED_TRACE("'" + bad + "' at " + std::to_string(20 + row));
      // Reopening for each case restores every row, so only the edited row is bad.
      Open("0000000000", "4444444444");
      dialogs.Clear();
      form.Edit[row].caption = bad;
      BarcodeSaveClick(form, state, dialogs);
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{PrefixMessage(20 + static_cast<int>(row))});
      EXPECT_EQ(state.BarcodeDone, 0);
    }
  }
}

TEST_F(BarcodeWindowModel, DiscardStoresNothingAndShowsNothing) {
  Open("0123400000", "5555566666");
  BarcodeResetClick(form);
  BarcodeDiscardClick(form, state);
  EXPECT_EQ(state.BarcodePrefix1, "0123400000");
  EXPECT_EQ(state.BarcodePrefix2, "5555566666");
  EXPECT_EQ(state.BarcodeDone, 2);
  EXPECT_FALSE(form.visible);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(BarcodeWindowModel, RowWithoutSelectionKeepsItsReadDigit) {
  Open("0123456789", "4444455555");
  // Digits 5 to 9 match none of the five layouts, so these rows open with nothing selected; Save
  // keeps their read digits while row 0 takes 4.
  for (std::size_t row = 5; row < 10; ++row) EXPECT_EQ(form.ComboBox[row].selected, -1);
  form.ComboBox[0].selected = 4;
  BarcodeSaveClick(form, state, dialogs);
  EXPECT_EQ(state.BarcodePrefix1, "4123456789");
  EXPECT_EQ(state.BarcodeDone, 1);
}

}  // namespace
}  // namespace lmk
