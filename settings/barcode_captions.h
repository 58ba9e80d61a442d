#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lmk {

// A fixed caption of the weight-barcode window, by the control's layout name.
struct BarcodeFormCaption {
  std::string_view control;
  std::string caption;
};

// Window caption "Локальный (весовой) штрих-код".
std::string BarcodeFormTitle();

// Column headings, the prefixes 20..29 of the rows and the three buttons.
const std::vector<BarcodeFormCaption>& BarcodeFormCaptions();

// The items of every layout list; position = layout digit. Trailing blanks belong to them.
const std::vector<std::string>& BarcodeLayoutItems();

}  // namespace lmk
