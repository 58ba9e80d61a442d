#pragma once

#include "catalogue.h"
#include "goods_entries.h"
#include "goods_operations.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// An entry of the goods group, run by button `mode` ("Выполнить", "Найти", "Просмотр",
// "Редактиров.") on the port the dispatch has opened: checks the value field's text, chooses
// the file, calls the goods operations and gives the dispatch its code; kAlreadyReported
// after a message of the operation's own or when the entry ended with nothing more to tell
// ("Закончить" in the editor).
ResultCode RunGoodsEntry(Service& service, GoodsOperations& goods, RecordEditor& editor,
                         GoodsOperation operation, ActionMode mode);

// Group "10.БД товаров" for the catalogue: its entries run on `goods` (which keeps the working
// record) with `editor`; choosing one shows its value field and its buttons.
CatalogueGroup GoodsGroup(GoodsOperations& goods, RecordEditor& editor);

}  // namespace lmk
