/*
 * Copies a core Control into Qt widgets with their signals blocked, changing a widget only where
 * it differs from the model. Also centers a window on the primary screen.
 */
#include "window_drawing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>

#include "qt_text.h"

namespace lmk::ui {

void DrawList(QComboBox& list, const Control& control, std::vector<std::string>& drawnItems,
              bool refill) {
  const QSignalBlocker blocker(list);
  if (refill || control.items != drawnItems) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(control.items.size()));
    for (const auto& item : control.items) lines.push_back(FromCp1251(item));
    // Replacing the items resets the current index, so the selection is set again afterwards.
    list.clear();
    list.addItems(lines);
    drawnItems = control.items;
  }
  // The selection is compared and set even when the items were kept.
  if (list.currentIndex() != control.selected) list.setCurrentIndex(control.selected);
}

void DrawEdit(QLineEdit& edit, const Control& control) {
  const QSignalBlocker blocker(edit);
  if (ToCp1251(edit.text()) != control.caption) edit.setText(FromCp1251(control.caption));
}

void CenterOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Subtracting the window's own center puts its middle on the middle of the screen's available
  // area.
  window.move(screen->availableGeometry().center() - window.rect().center());
}

}  // namespace lmk::ui
