#include "entry_restore.h"
#include "result_codes.h"
#include "result_messages.h"
#include "selected_port.h"
#include "table_handlers.h"

namespace lmk {

namespace {

// How a write ended; only the answer to a request that went out is reported.
struct WriteOutcome {
  int code;
  bool sent;
};

WriteOutcome WriteOnPort(Service& service) {
  PortGuard guard(service.port);
  service.state.AbortFlag = 0;
  ShowEntryWaiting(service.form);
  const int code = SendWriteRequest(service);
  if (code != kOk) return {code, false};
  PumpWait(service.pump, 100);
  return {service.link.AwaitAnswer(), true};
}

}  // namespace

void BitBtn4Click(Service& service) {
  if (service.port.OpenPort(SelectedPort(service.state), service.state.BaudRate) != 0) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  const WriteOutcome outcome = WriteOnPort(service);
  if (!outcome.sent && outcome.code == kNotDone) ShowTableResult(service.dialogs, kNotDone);
  RestoreEntryControls(service);
  if (outcome.sent) ShowTableResult(service.dialogs, outcome.code);
  ShowConnectionButtons(service.form);
}

}  // namespace lmk
