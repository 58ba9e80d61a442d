#include "program_operations.h"

#include "journal_info.h"

namespace lmk {

int TerminalJournalInfo::RequestJournalInfo(Service& service, TerminalShift& info) {
  JournalInfo reply;
  const int result = lmk::RequestJournalInfo(service.session, reply);
  info = {reply.terminal, reply.shift, reply.state};
  return result;
}

}  // namespace lmk
