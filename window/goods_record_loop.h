#pragma once

#include <string>

#include "catalogue.h"
#include "goods_operations.h"
#include "outcome.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// How the single-record entries find their first slot.
enum class RecordStart { kByCode, kByNumber };

// The record loop of "4.Запись по коду" and "5.Запись по номеру" from slot `number`, run by
// button `mode`: shows the slot number in Edit1, opens the editor on each live record and
// acts on how it was left: next, previous, delete, save. "Закончить" ends it with nothing
// more to tell (a shown outcome).
Outcome RunRecordLoop(Service& service, GoodsOperations& goods, RecordEditor& editor, RecordStart start,
                      ActionMode mode, std::string number);

}  // namespace lmk
