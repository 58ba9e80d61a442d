#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "baud_rates.h"

namespace lmk {

// The program-wide state. The open port and the receive state live in `Service`'s
// Port and Link.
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
  int RegisterModel = 0;
  std::uint8_t RegisterMode = 0;
  int AbortFlag = 0;
  std::string BarcodePrefix1;  // barcode-prefix texts exchanged with the barcode window
  std::string BarcodePrefix2;
  int BarcodeDone = 0;  // completion flag of the barcode window
};

}  // namespace lmk
