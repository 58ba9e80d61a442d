/*
 * Reads the chosen entry from the terminal and puts it into its editor. BitBtn3Click opens the
 * port and runs ReadOnPort under UnlessThrown. ReadOnPort fetches the value through
 * ReadEntryValue, and ShowValue then dispatches by group: terminal settings go through
 * ShowSettingValue and may open the barcode-layout editor, register settings go through
 * ShowRegisterSettingValue, and plain groups go to Edit1 via ShownValue. Afterwards the entry
 * controls are restored and the result message is shown unless the outcome is quiet.
 */
#include "barcode_round_trip.h"
#include "entry_value.h"
#include "entry_restore.h"
#include "port_status.h"
#include "register_setting_value.h"
#include "result_messages.h"
#include "shown_values.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "unless_thrown.h"
#include "value_field.h"

namespace lmk {

namespace {

ReadOutcome ShowTerminalSetting(Service& service, BarcodeWindow& window, const std::string& value) {
  const auto& state = service.state;
  service.form.nastr.items.clear();
  const SettingShowing shown =
      ShowSettingValue(service, state.SettingNumber, state.FieldNumber, value);
  // Print and factory entries end quietly with kNoAnswer, so no message appears.
  if (shown == kSettingNothingToShow) return QuietEnding();
  if (shown == kSettingUnreadable) return {kInternalError};
  if (state.SettingNumber == kBarcodeSetting) {
    // ShowSettingValue shows nothing for the barcode setting, so the outcome here comes from the
    // barcode-layout window, which gets the raw value.
    return EditBarcodeLayouts(service, window, value);
  }
  return {kOk};
}

ReadOutcome ShowRegisterSetting(Service& service, const std::string& value) {
  auto& form = service.form;
  const auto& state = service.state;
  // Edit1 is emptied first, so a zero RegisterModel, which ends as an internal error, leaves
  // nothing of an earlier entry shown.
  Edit1Change(service, "");
  form.nastr.items.clear();
  const int model = service.session.RegisterModel;
  if (model == 0) return {kInternalError};
  const RegisterShowing shown = ShowRegisterSettingValue(form, model, state.EntryIndex, value);
  // The number shown is what a write of the entry takes next.
  Edit1Change(service, form.Edit1.caption);
  switch (shown) {
    case kRegisterShown: return {kOk};
    case kRegisterNothingToShow: return QuietEnding();
    case kRegisterReserved: return {kNotDone};
    // Unreadable falls out of the switch to kInternalError, and so does any value the switch does
    // not list.
    case kRegisterUnreadable: break;
  }
  return {kInternalError};
}

ReadOutcome ShowValue(Service& service, BarcodeWindow& window, const std::string& value) {
  const int group = service.state.TableGroup;
  if (group == kTerminalSettings) return ShowTerminalSetting(service, window, value);
  if (group == kRegisterSettings) return ShowRegisterSetting(service, value);
  // A group that is neither 8, 13 nor a plain-value group shows nothing, yet still ends with kOk.
  if (IsPlainValueGroup(group)) Edit1Change(service, ShownValue(group, value));
  return {kOk};
}

ReadOutcome ReadOnPort(Service& service, BarcodeWindow& window) {
  PortGuard guard(service.port);
  service.session.AbortFlag = 0;
  ShowEntryWaiting(service.form);
  std::string value;
  const ResultCode code = ReadEntryValue(service, value);
  // A failed read is not quiet, so its code's message is shown and the editors stay as they were.
  if (code != kOk) return {code};
  return ShowValue(service, window, value);
}

}  // namespace

void BitBtn3Click(Service& service, BarcodeWindow& barcodeWindow) {
  // When the port does not open, only the port message appears: the entry controls are not
  // restored and the connection buttons are not shown.
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  // Any exception thrown during the read or show ends as a non-quiet kInternalError.
  const ReadOutcome outcome =
      UnlessThrown([&] { return ReadOnPort(service, barcodeWindow); }, ReadOutcome{kInternalError});
  // This runs on every path once the port has opened, including a thrown read.
  RestoreEntryControls(service);
  if (!outcome.quiet) ShowTableResult(service.dialogs, outcome.code);
  ShowConnectionButtons(service.form);
}

}  // namespace lmk
