#pragma once

#include "service.h"

namespace lmk {

// "Начать" of group 12: opens its own port, waits (abortably, without a time limit) for
// the terminal's '9', then echoes and stores every byte of the ROM until the line has
// been silent for 501 reads. The buttons come back on every path.
void BitBtn10Click(Service& service);

}  // namespace lmk
