#pragma once

#include <functional>
#include <map>
#include <string>

#include "barcode_window.h"
#include "operations.h"
#include "service.h"

namespace lmk::ui {

// Which core handler runs for which control. The window binds whatever it is given, so a
// handler that arrives later is one more line here.
struct Bindings {
  std::map<std::string, std::function<void(Service&)>, std::less<>> clicks;
  // A drop-down list changed by the user, with the chosen index.
  std::map<std::string, std::function<void(Service&, int)>, std::less<>> choices;
  // Edit1 changed by the user, with its text in Windows-1251.
  std::function<void(Service&, const std::string&)> valueEdited;
};

Bindings ProgramBindings(Operations& operations, BarcodeWindow& barcodeWindow);

}  // namespace lmk::ui
