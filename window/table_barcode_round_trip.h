#pragma once

#include <string_view>

#include "barcode_window.h"
#include "entry_address.h"
#include "outcome.h"
#include "service.h"

namespace lmk {

// Opens the barcode window on the layouts just read (`value`, 20 characters) with the main
// window hidden, and writes them back to the entry at `address` when they are saved. Layouts
// not saved end the read without a message. The port stays open throughout.
Outcome EditBarcodeLayouts(Service& service, BarcodeWindow& window, const EntryAddress& address,
                           std::string_view value);

}  // namespace lmk
