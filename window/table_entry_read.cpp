/*
 * Handles the read button. Once the port opens, the chosen entry is read with the port guarded and
 * the AbortFlag cleared, and the value goes into its group's editor. A barcode entry that read
 * cleanly goes on to the barcode window and its write-back. Any exception becomes kInternalError,
 * and the controls are restored before the outcome is reported.
 */
#include "entry_read.h"
#include "entry_view.h"
#include "port_status.h"
#include "result_messages.h"
#include "table_barcode_round_trip.h"
#include "table_entry_controls.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "table_value_view.h"
#include "unless_thrown.h"
#include "value_field.h"

namespace lmk {

namespace {

Outcome ShowTerminalSetting(Service& service, BarcodeWindow& window, const EntryAddress& address,
                            const EntryRead& read) {
  service.form.nastr.items.clear();
  ShowSettingView(service, read.view);
  // Only a successful read that showed no message opens the barcode window, which gets the layouts
  // as received in read.raw.
  if (read.outcome.ok() && !read.outcome.shown && IsBarcodeEntry(address)) {
    return EditBarcodeLayouts(service, window, address, read.raw);
  }
  return read.outcome;
}

Outcome ShowRegisterSetting(Service& service, const EntryRead& read) {
  Edit1Change(service, "");
  service.form.nastr.items.clear();
  // With no register model known, the editors are emptied, no view is drawn and the read reports
  // kInternalError.
  if (service.session.RegisterModel == 0) return kInternalError;
  ShowRegisterSettingView(service, read.view);
  return read.outcome;
}

// The value read in its editor; an entry that was not answered changes no editor.
Outcome ShowRead(Service& service, BarcodeWindow& window, const EntryAddress& address,
                 const EntryRead& read) {
  if (!read.answered) return read.outcome;
  if (address.group == kTerminalSettings) return ShowTerminalSetting(service, window, address, read);
  if (address.group == kRegisterSettings) return ShowRegisterSetting(service, read);
  if (IsPlainValueGroup(address.group)) Edit1Change(service, read.view.field);
  return read.outcome;
}

Outcome ReadOnPort(Service& service, BarcodeWindow& window) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  ShowEntryWaiting(service.form);
  const EntryAddress address = ChosenEntry(service.state);
  return ShowRead(service, window, address, ReadEntry(service.session, address));
}

}  // namespace

void BitBtn3Click(Service& service, BarcodeWindow& barcodeWindow) {
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  const Outcome outcome =
      UnlessThrown([&] { return ReadOnPort(service, barcodeWindow); }, Outcome(kInternalError));
  RestoreEntryControls(service);
  // An outcome already shown, as after the barcode window, is not reported a second time.
  if (!outcome.shown) ShowTableResult(service.dialogs, outcome.code);
  ShowConnectionButtons(service.form);
}

}  // namespace lmk
