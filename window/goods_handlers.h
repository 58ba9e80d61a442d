#pragma once

#include "goods_operations.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// The goods group's entry chosen in the window (EntryIndex), run by button `mode`
// ("Выполнить", "Найти", "Просмотр", "Редактиров.") on the port the dispatch has opened:
// checks the value field's text, chooses the file, calls the goods operations and gives the
// dispatch its code; kAlreadyReported after a message of the operation's own or when the entry
// ended with nothing more to tell ("Закончить" in the editor).
ResultCode RunGoodsEntry(Service& service, GoodsOperations& goods, RecordEditor& editor, int mode);

}  // namespace lmk
