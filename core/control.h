#pragma once

#include <string>
#include <vector>

namespace lmk {

// One control of a window as the core sees it. Texts are Windows-1251.
struct Control {
  bool visible = false;
  std::string caption;             // label/button caption, edit text
  std::vector<std::string> items;  // drop-down lines
  int selected = -1;               // drop-down index, -1 none
};

}  // namespace lmk
