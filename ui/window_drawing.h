#pragma once

#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QSize>
#include <QWidget>

#include "main_form.h"

namespace lmk::ui {

// Drawing shared by the program's windows. Nothing drawn is reported back to the core.

inline constexpr QSize kButtonIconSize{24, 24};

// `drawnItems` is what the list was last filled with: the items are replaced only when the
// model's have moved on (or `refill`), so a drawing round does not disturb an open list.
void DrawList(QComboBox& list, const Control& control, std::vector<std::string>& drawnItems,
              bool refill);
// Compared with the widget itself: the user types into it, the model follows.
void DrawEdit(QLineEdit& edit, const Control& control);
void CenterOnScreen(QWidget& window);

}  // namespace lmk::ui
