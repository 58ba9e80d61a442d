#pragma once

#include "catalogue.h"
#include "journal_clock.h"
#include "journal_entries.h"
#include "result_codes.h"
#include "service.h"

namespace lmk {

// "Выполнить" of an entry of group 11 with the value field's text, on the port the dispatch
// has opened. The AbortFlag is clear when it starts and when it ends, and "Подождите" is
// hidden on its ways out.
ResultCode RunJournalOperation(Service& service, JournalClock& clock, JournalOperation operation);

// Group "11.Электронный журнал" for the catalogue, its files dated by `clock`; choosing an
// entry shows the value field for its argument with the preset.
CatalogueGroup JournalGroup(JournalClock& clock);

}  // namespace lmk
