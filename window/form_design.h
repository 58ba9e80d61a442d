#pragma once

#include <string>
#include <vector>

#include "main_form.h"

namespace lmk {

// Captions, titles and visibility of the main window as it is laid out, before start-up
// fills its lists.
void DesignMainForm(MainForm& form);

// The 14 lines of `typ_zag`.
std::vector<std::string> TableGroupNames();
// The lines of `speed`.
std::vector<std::string> BaudRateLines();

// Label4 while no register is known.
std::string NoRegisterCaption();

}  // namespace lmk
