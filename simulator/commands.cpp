#include "commands.h"

namespace lmk::sim {

CommandTable AllCommands() {
  CommandTable table;
  AddIdentification(table);
  return table;
}

}  // namespace lmk::sim
