#pragma once

#include <string_view>

#include "barcode_window.h"
#include "read_outcome.h"
#include "service.h"

namespace lmk {

// Opens the barcode window on the layouts just read (`value`, 20 characters) with the main
// window hidden, and writes them back when they are saved. Layouts not saved end the read
// without a message. The port stays open throughout.
ReadOutcome EditBarcodeLayouts(Service& service, BarcodeWindow& window, std::string_view value);

}  // namespace lmk
