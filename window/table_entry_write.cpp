#include "entry_view.h"
#include "entry_write.h"
#include "port_status.h"
#include "result_messages.h"
#include "table_entry_controls.h"
#include "table_handlers.h"
#include "unless_thrown.h"

namespace lmk {

namespace {

// What the chosen entry's write takes: the name chosen in nastr for a list entry (none:
// empty), the barcode texts last exchanged with the barcode window, else Edit1's text.
std::string ValueToWrite(const Service& service, const EntryAddress& address) {
  const auto& state = service.state;
  if (IsBarcodeEntry(address)) return state.BarcodePrefix1 + state.BarcodePrefix2;
  if (!EntryValueNames(address, service.session.RegisterModel)) return state.ValueText;
  const Control& nastr = service.form.nastr;
  if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) return {};
  return nastr.items[static_cast<std::size_t>(nastr.selected)];
}

EntryWrite WriteOnPort(Service& service) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  ShowEntryWaiting(service.form);
  const EntryAddress address = ChosenEntry(service.state);
  return WriteEntry(service.session, address, ValueToWrite(service, address));
}

}  // namespace

void BitBtn4Click(Service& service) {
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  const EntryWrite write =
      UnlessThrown([&] { return WriteOnPort(service); }, EntryWrite{kInternalError, true});
  RestoreEntryControls(service);
  // Only the answer to a request that went out is reported here; the rest has been said.
  if (write.sent) ShowTableResult(service.dialogs, write.outcome.code);
  ShowConnectionButtons(service.form);
}

}  // namespace lmk
