/*
 * Keeps Edit1's caption and the state's ValueText copy equal on every edit.
 */
#include "value_field.h"

namespace lmk {

void Edit1Change(Service& service, const std::string& text) {
  service.form.Edit1.caption = text;
  service.state.ValueText = text;
}

}  // namespace lmk
