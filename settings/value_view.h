#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lmk {

// Whether a value read can be shown.
enum class ValueShowing {
  Shown,
  NothingToShow,  // a print or factory entry: nothing shown, and no message wanted
  Unreadable,     // a digit outside the list, a value too short for its layout, an unknown entry
  Reserved,       // a reserved register entry: "Резерв" shown, and the read is not done
};

// How the window shows a value of an entry: the text of its edit field (Edit1), or the
// names of its value list (nastr) with the one chosen. Windows-1251.
struct ValueView {
  ValueShowing showing = ValueShowing::Shown;
  bool list = false;  // shown in the value list, not the edit field
  std::string field;
  std::vector<std::string> names;
  int chosen = -1;  // position in names; -1: none chosen
  // The paper cut of a register that cannot cut: nothing to choose, and the window says so.
  bool cutUnsupported = false;

  // The value as the window shows it: the name chosen, or the field's text; nullopt when a
  // list shows no name or the value is not shown.
  std::optional<std::string> Text() const {
    if (showing != ValueShowing::Shown) return std::nullopt;
    if (!list) return field;
    if (chosen < 0 || chosen >= static_cast<int>(names.size())) return std::nullopt;
    return names[static_cast<std::size_t>(chosen)];
  }
};

}  // namespace lmk
