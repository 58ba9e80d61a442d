#pragma once

#include <array>
#include <string>

#include "barcode_captions.h"
#include "dialogs.h"
#include "main_form.h"
#include "service_state.h"

namespace lmk {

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
void OpenBarcodeForm(BarcodeForm& form, ServiceState& state);

// "Сохранить": the first length field that is not one of "4", "5", "6" is reported and
// the window stays open; else both texts are stored, the window hides, BarcodeDone = 1.
void BarcodeSaveClick(BarcodeForm& form, ServiceState& state, Dialogs& dialogs);

// "Не сохранять": hides the window, BarcodeDone = 2; nothing is stored.
void BarcodeDiscardClick(BarcodeForm& form, ServiceState& state);

// "Сбросить": layout "1.Код+вес   " and length "5" in every row; nothing is stored.
void BarcodeResetClick(BarcodeForm& form);

}  // namespace lmk
