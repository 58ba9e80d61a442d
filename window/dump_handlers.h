#pragma once

#include "service.h"

namespace lmk {

// "Начать" of group 12: opens its own port and dumps the terminal's ROM into
// err_file/pzu.dmp of the working folder. While it waits and transfers, only "Прервать"
// is offered; the buttons come back on every path.
void BitBtn10Click(Service& service);

}  // namespace lmk
