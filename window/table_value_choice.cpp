/*
 * Records the chosen row of the value list nastr and ignores indexes outside its items.
 */
#include "table_handlers.h"

namespace lmk {

void nastrChange(Service& service, int index) {
  Control& nastr = service.form.nastr;
  if (index < 0 || index >= static_cast<int>(nastr.items.size())) return;
  nastr.selected = index;
}

}  // namespace lmk
