#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "barcode_window.h"
#include "catalogue.h"
#include "service.h"

namespace lmk {

// The user's input to the main window, by the layout name of the control it came from. A
// front end hands every input over through Click, Choose and Edit. While one input is being
// handled (an operation, from the press to its message, with the events its waits let in)
// the window is busy and every further input but "Прервать" is refused: nothing is sent and
// nothing changes.
struct ControlEvents {
  std::map<std::string, std::function<void(Service&)>, std::less<>> clicks;
  // A drop-down list changed by the user, with the chosen index.
  std::map<std::string, std::function<void(Service&, int)>, std::less<>> choices;
  // Edit1 changed by the user, with its text in Windows-1251.
  std::function<void(Service&, const std::string&)> valueEdited;

  void Click(Service& service, std::string_view control) const;
  void Choose(Service& service, std::string_view control, int index) const;
  void Edit(Service& service, const std::string& text) const;
};

// The program's handlers: the table of the main window's controls, the lists and the action
// buttons served from `catalogue`.
ControlEvents ProgramEvents(const Catalogue& catalogue, BarcodeWindow& barcodeWindow);

}  // namespace lmk
