#pragma once

#include <span>
#include <string_view>

#include <QRect>
#include <QStyle>

#include "main_form.h"

namespace lmk::ui {

enum class ControlKind { Edit, List, Label, Button };
// Value: the fixed-pitch font of the value field. Highlight: the yellow "wait" label.
// Status: a wrapped line in red, the reason a port did not open.
enum class ControlLook { Plain, Value, Highlight, Status };

// Where and how one control of the main window is drawn. A zero width lets a label size
// itself to its text.
struct ControlPlace {
  std::string_view name;
  Control MainForm::*member = nullptr;
  ControlKind kind = ControlKind::Label;
  QRect rect;
  ControlLook look = ControlLook::Plain;
  int listLines = 0;
  QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
};

inline constexpr int kClientWidth = 653;
inline constexpr int kClientHeight = 465;

// In drawing order: later controls lie above earlier ones that share their place.
std::span<const ControlPlace> MainWindowLayout();

}  // namespace lmk::ui
