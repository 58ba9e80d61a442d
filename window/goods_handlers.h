#pragma once

#include "goods_operations.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// The code of an entry that ended with nothing more to tell ("Закончить" in the editor): the
// dispatch shows no message for it.
enum GoodsEntryEnd : int { kFinished = 20 };

// The goods group's entry chosen in the window (EntryIndex), run by button `mode`
// ("Выполнить", "Найти", "Просмотр", "Редактиров.") on the port the dispatch has opened:
// checks the value field's text, chooses the file, calls the goods operations and gives the
// dispatch its code (a ResultCode, kAlreadyReported after a message of the operation's own,
// or kFinished).
int RunGoodsEntry(Service& service, GoodsOperations& goods, RecordEditor& editor, int mode);

}  // namespace lmk
