/*
 * Gathers the handlers of each command family into one table keyed by command.
 */
#include "commands.h"

namespace lmk::sim {

CommandTable AllCommands() {
  CommandTable table;
  AddIdentification(table);
  AddPlainTables(table);
  AddKeyboard(table);
  AddTerminalSettings(table);
  AddRegisterSettings(table);
  AddJournal(table);
  AddGoods(table);
  return table;
}

}  // namespace lmk::sim
