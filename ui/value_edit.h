#pragma once

#include <QLineEdit>

namespace lmk::ui {

// The value field. It tells where its first character is drawn so that the column ruler
// above the same font can start there too.
class ValueEdit : public QLineEdit {
 public:
  explicit ValueEdit(QWidget* parent);
  // X of the first character, in this widget's coordinates.
  int TextLeft() const;
};

}  // namespace lmk::ui
