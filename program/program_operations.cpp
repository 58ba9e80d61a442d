#include "program_operations.h"

#include "journal_info.h"

namespace lmk {

int TerminalJournalInfo::RequestJournalInfo(Service& service, TerminalShift& info) {
  JournalInfo reply;
  const int result = lmk::RequestJournalInfo(service, reply);
  info = {reply.terminal, reply.shift, reply.state};
  return result;
}

int ProgramOperations::RunGoodsOperation(Service&, int) { return kNotDone; }

}  // namespace lmk
