#pragma once

#include <QValidator>

namespace lmk::ui {

// Refuses, as it is typed or pasted, any text the terminal's code page cannot hold, so a
// value never reaches the core with a character replaced by '?'.
class Cp1251Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace lmk::ui
