/*
 * Answers Acceptable when ToCp1251 converts the text, otherwise Invalid, never Intermediate.
 */
#include "cp1251_validator.h"

#include "qt_text.h"

namespace lmk::ui {

QValidator::State Cp1251Validator::validate(QString& input, int& /*pos*/) const {
  return ToCp1251(input) ? Acceptable : Invalid;
}

}  // namespace lmk::ui
