#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry_address.h"
#include "value_view.h"

namespace lmk {

// How the window shows `raw`, a value read for the entry at `address` under the register
// `model`: groups 1..7 and 9 in the edit field (rates with their point, passwords without
// leading zeros), groups 8 and 13 by their settings. Other groups show nothing.
ValueView EntryValueView(const EntryAddress& address, int model, std::string_view raw);

// What a terminal setting shows before anything is read; NothingToShow for print, factory
// and every entry outside group 8.
ValueView InitialEntryView(const EntryAddress& address, int model);

// The value names a list entry offers under the register `model`, position = value;
// nullopt for an entry edited in the field, the weight barcodes or a reserve.
std::optional<std::vector<std::string>> EntryValueNames(const EntryAddress& address, int model);

// The weight-barcode layouts: 20 characters read and written whole, edited in their window.
bool IsBarcodeEntry(const EntryAddress& address);

}  // namespace lmk
