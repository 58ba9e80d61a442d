#pragma once

#include <string>

#include "service.h"

namespace lmk {

// Change event of the value field Edit1: the text shown and the copy every handler reads.
void Edit1Change(Service& service, const std::string& text);

}  // namespace lmk
