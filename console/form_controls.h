#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "main_form.h"

namespace lmk {

using ControlRef = Control MainForm::*;

inline void Show(MainForm& form, std::initializer_list<ControlRef> controls) {
  for (const auto control : controls) (form.*control).visible = true;
}

inline void Hide(MainForm& form, std::initializer_list<ControlRef> controls) {
  for (const auto control : controls) (form.*control).visible = false;
}

// Fills a drop-down list and selects its first line, or nothing when it is empty.
inline void FillList(Control& list, std::vector<std::string> items) {
  list.items = std::move(items);
  list.selected = list.items.empty() ? -1 : 0;
}

}  // namespace lmk
