#pragma once

#include <string_view>

#include "barcode_window.h"
#include "read_outcome.h"
#include "service.h"

namespace lmk {

// Code of a read whose barcode layouts were not saved: it ends without a message.
inline constexpr int kBarcodesNotSaved = 20;

// Opens the barcode window on the layouts just read (`value`, 20 characters) with the main
// window hidden, and writes them back when they are saved. The port stays open throughout.
ReadOutcome EditBarcodeLayouts(Service& service, BarcodeWindow& window, std::string_view value);

}  // namespace lmk
