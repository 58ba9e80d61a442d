#pragma once

#include "catalogue.h"
#include "service.h"

namespace lmk {

// "Начать" of group 12: opens its own port and dumps the terminal's ROM into
// err_file/pzu.dmp of the working folder. While it waits and transfers, only "Прервать"
// is offered; the buttons come back on every path.
void RunRomDump(Service& service);

// Group "12.Выгрузка дампа ПЗУ встроенного" for the catalogue: its entry starts the dump.
CatalogueGroup DumpGroup();

}  // namespace lmk
