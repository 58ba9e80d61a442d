#include "value_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include "cp1251_validator.h"

namespace lmk::ui {

namespace {
// QLineEdit's fixed inner margin between its contents rectangle and the text.
constexpr int kLineEditInnerMargin = 2;
}  // namespace

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new Cp1251Validator(this));
}

int ValueEdit::TextLeft() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  return contents.x() + textMargins().left() + kLineEditInnerMargin;
}

}  // namespace lmk::ui
