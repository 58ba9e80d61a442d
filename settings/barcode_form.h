#pragma once

#include <array>
#include <string>

#include "barcode_captions.h"
#include "control.h"
#include "conversation.h"

namespace lmk {

// What the barcode window exchanges with the read that opens it: the layout digits
// (BarcodePrefix1) and the first-field lengths (BarcodePrefix2) of the ten prefixes, and how
// it ended (BarcodeDone: 0 while open, 1 saved, 2 not saved).
struct BarcodeExchange {
  std::string BarcodePrefix1;
  std::string BarcodePrefix2;
  int BarcodeDone = 0;
};

// The weight-barcode window TForm3 as a model. Row i (prefix 20+i) is ComboBox[i], the
// layout, and Edit[i], the length of the first field; they draw as ComboBox1..10 and
// Edit1..10.
struct BarcodeForm {
  std::string caption;
  std::array<Control, 10> ComboBox;
  std::array<Control, 10> Edit;
  bool visible = false;
};

// Shows the rows of BarcodePrefix1 (layout digits) and BarcodePrefix2 (lengths) and
// clears BarcodeDone. A layout digit outside 0..4 leaves its list without a selection.
void OpenBarcodeForm(BarcodeForm& form, BarcodeExchange& state);

// "Сохранить": the first length field that is not one of "4", "5", "6" is reported and
// the window stays open; else both texts are stored, the window hides, BarcodeDone = 1.
void BarcodeSaveClick(BarcodeForm& form, BarcodeExchange& state, Conversation& dialogs);

// "Не сохранять": hides the window, BarcodeDone = 2; nothing is stored.
void BarcodeDiscardClick(BarcodeForm& form, BarcodeExchange& state);

// "Сбросить": layout "1.Код+вес   " and length "5" in every row; nothing is stored.
void BarcodeResetClick(BarcodeForm& form);

}  // namespace lmk
