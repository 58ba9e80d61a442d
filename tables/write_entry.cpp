/*
 * Handles the write button. It opens the selected port, then builds and sends the write request
 * and waits for the terminal's answer. It then restores the entry controls and reports the result.
 * An exception during the write counts as a sent request answered kInternalError, so a result is
 * still shown.
 */
#include "entry_restore.h"
#include "port_status.h"
#include "result_codes.h"
#include "result_messages.h"
#include "table_handlers.h"
#include "unless_thrown.h"

namespace lmk {

namespace {

// How a write ended; only the answer to a request that went out is reported.
struct WriteOutcome {
  WriteSending sending;
  ResultCode answer;
};

WriteOutcome WriteOnPort(Service& service) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  ShowEntryWaiting(service.form);
  const WriteSending sending = SendWriteRequest(service);
  if (sending != kWriteSent) return {sending, kOk};
  PumpWait(service.pump, 100);
  return {sending, service.link.AwaitAnswer()};
}

}  // namespace

void BitBtn4Click(Service& service) {
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  const WriteOutcome outcome =
      UnlessThrown([&] { return WriteOnPort(service); }, WriteOutcome{kWriteSent, kInternalError});
  // A not-done result is shown before the controls come back; the terminal's answer is shown after
  // them.
  if (outcome.sending == kWriteNotDone) ShowTableResult(service.dialogs, kNotDone);
  RestoreEntryControls(service);
  if (outcome.sending == kWriteSent) ShowTableResult(service.dialogs, outcome.answer);
  ShowConnectionButtons(service.form);
}

}  // namespace lmk
