#include "program_operations.h"

#include "journal_info.h"

namespace lmk {

// The window's request on the service; the session's own once the journal's library has it.
ResultCode TerminalJournalInfo::RequestJournalInfo(Service& service, TerminalShift& info) {
  JournalInfo reply;
  const auto result = static_cast<ResultCode>(lmk::RequestJournalInfo(service, reply));
  info = {reply.terminal, reply.shift, reply.state};
  return result;
}

}  // namespace lmk
