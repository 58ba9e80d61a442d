#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "baud_rates.h"

namespace lmk {

// The main window's state. The open port, the receive state, the AbortFlag and what the
// identification learned live in the session.
struct ServiceState {
  std::filesystem::path WorkingFolder;
  std::string ValueText;  // copy of Edit1's text
  std::array<std::uint8_t, 20> PortTable{};
  int PortPosition = 1;
  int BaudRate = kDefaultBaudRate;
  int TableGroup = 1;
  int EntryIndex = 0;
  int SettingNumber = 0;
  int FieldNumber = 1;
  std::string BarcodePrefix1;  // barcode-prefix texts exchanged with the barcode window
  std::string BarcodePrefix2;
  int BarcodeDone = 0;  // completion flag of the barcode window
};

}  // namespace lmk
