#include "program_operations.h"

#include "journal_info.h"

namespace lmk {

// The summary's question answered by the journal's own request on the window's session.
ResultCode TerminalJournalInfo::RequestJournalInfo(Service& service, TerminalShift& info) {
  JournalInfo reply;
  const ResultCode result = lmk::RequestJournalInfo(service.session, reply);
  info = {reply.terminal, reply.shift, reply.state};
  return result;
}

}  // namespace lmk
