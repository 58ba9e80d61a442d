/*
 * Handles the connect button. It resets the known register model and mode and shows only the wait
 * label, then opens the selected port and runs identification with the value field's text while a
 * PortGuard holds the port. UnlessThrown turns any exception from identification into
 * kInternalError. On kOk, the operator list is filled and the table state is reset to group 1,
 * entry 0, field 1 before the read and write buttons appear; otherwise, only an exchange failure
 * is reported. Both paths close the port and bring back the connect and exit buttons.
 */
#include "form_controls.h"
#include "form_design.h"
#include "group_one_entries.h"
#include "handlers.h"
#include "identification.h"
#include "port_status.h"
#include "result_messages.h"
#include "table_groups.h"
#include "unless_thrown.h"

namespace lmk {

namespace {

void ShowWaiting(MainForm& form) {
  Hide(form, {kValueField, kValueList, kGroupList, kEntryList, kReadButton, kWriteButton,
              kRunButton, kAbortButton, kFindButton, kViewButton, kEditButton, kStartButton,
              kProgressLabel, kProgressCount, kConnectButton, kExitButton, kRulerLabel});
  Show(form, {kWaitLabel});
  form.Label4.caption = NoRegisterCaption();
}

void ShowPortFailure(Service& service) {
  Hide(service.form, {kWaitLabel});
  service.dialogs.ShowMessage(PortFailureMessage());
  Show(service.form, {kConnectButton, kExitButton, kConnectHint1, kConnectHint2});
}

void ShowRulerForFirstGroups(MainForm& form) {
  // typ_zag.selected is zero-based while groups are numbered from 1, so selection 0 asks
  // IsRulerGroup about group 1.
  form.Label10.visible = IsRulerGroup(form.typ_zag.selected + 1);
}

void ShowConnected(Service& service, const std::string& label) {
  auto& form = service.form;
  auto& state = service.state;
  // A zero RegisterModel after a kOk identification gets the unknown-register message in place of
  // the success message.
  if (service.session.RegisterModel != 0) {
    ShowResultMessage(service.dialogs, kOk);
  } else {
    service.dialogs.ShowMessage(UnknownRegisterName());
  }
  FillList(form.ts_nom_kkm, GroupOneEntries());
  form.typ_zag.selected = 0;
  // Groups are numbered from 1 while entries start at 0, matching typ_zag selection 0 set above.
  state.TableGroup = 1;
  state.EntryIndex = 0;
  state.SettingNumber = 0;
  state.FieldNumber = 1;
  Edit1Change(service, "");
  form.Label4.caption = label;
  Show(form, {kReadButton, kWriteButton});
  // The port is closed here rather than left open; each later action in the dispatch opens it
  // again through OpenSelectedPort.
  service.port.ClosePort();
  Show(form, {kConnectButton, kExitButton, kValueField, kGroupList, kEntryList});
  Hide(form, {kValueList});
  ShowRulerForFirstGroups(form);
}

void ShowNotConnected(Service& service, ResultCode result) {
  if (IsExchangeFailure(result)) ShowResultMessage(service.dialogs, result);
  service.port.ClosePort();
  Show(service.form, {kConnectButton, kExitButton, kConnectHint1, kConnectHint2, kValueField});
  ShowRulerForFirstGroups(service.form);
}

}  // namespace

void BitBtn2Click(Service& service) {
  // Cleared before the port is opened, so a failed open or identification leaves no model from an
  // earlier connection.
  service.session.RegisterModel = 0;
  service.session.RegisterMode = kNoShiftKnown;
  ShowWaiting(service.form);
  if (OpenSelectedPort(service) != kPortOpened) {
    return ShowPortFailure(service);
  }
  PortGuard guard(service.port);
  std::string label;
  const ResultCode result = UnlessThrown(
      [&] {
        const Identification id = Identify(service.session, service.state.ValueText);
        label = id.label;
        return id.result;
      },
      kInternalError);
  Hide(service.form, {kConnectHint1, kConnectHint2, kWaitLabel});
  if (result == kOk) {
    ShowConnected(service, label);
  } else {
    ShowNotConnected(service, result);
  }
}

}  // namespace lmk
