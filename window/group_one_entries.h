#pragma once

#include <string>
#include <vector>

namespace lmk {

// The 30 entries of "1.Реквизиты операторов", as `ts_nom_kkm` lists them.
std::vector<std::string> GroupOneEntries();

}  // namespace lmk
