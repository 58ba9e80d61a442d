#pragma once

#include <string>

#include "goods_handlers.h"
#include "goods_operations.h"
#include "goods_terminal.h"
#include "service.h"

namespace lmk::test {

// The goods group's entries through the window's adapter, on an open port to the in-process
// terminal, in a working folder with bd_tovar.
class GoodsTest : public GoodsTerminalTest {
 protected:
  GoodsTest() {
    service.state.WorkingFolder = folder.path();
    service.state.TableGroup = 10;
    service.port.OpenPort(1, 9600);
  }

  ResultCode Run(int entry, int mode = 0, const std::string& edit = "") {
    service.state.EntryIndex = entry;
    service.state.ValueText = edit;
    service.form.Edit1.caption = edit;
    return RunGoodsEntry(service, goods, editor,
                         GoodsEntries()[static_cast<std::size_t>(entry)].operation,
                         static_cast<ActionMode>(mode));
  }

  Service service{line, pump, dialogs};
  ScriptedEditor editor;
  GoodsOperations goods;
};

}  // namespace lmk::test
