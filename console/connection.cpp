/*
 * Handles "Установить связь". It resets the known model and mode, shows the waiting state, opens
 * the selected port and identifies the register. Identify sends the request and waits for the
 * answer. It stores the model, and stores the mode only when the answer reads as kOk. On success
 * the window returns to group 1, entry 0, with the entry list of group one. On failure, only
 * exchange failures get a message. A PortGuard is held through the exchange, yet both paths close
 * the port themselves before showing the controls again.
 */
#include "form_controls.h"
#include "form_design.h"
#include "group_one_entries.h"
#include "handlers.h"
#include "identification.h"
#include "result_messages.h"
#include "selected_port.h"
#include "table_groups.h"

namespace lmk {

namespace {

// A mode that means no shift is known to be open.
constexpr std::uint8_t kNoShiftKnown = 123;

// Hides every control that acts on the terminal, or on its list position, for the length of the
// exchange.
void ShowWaiting(MainForm& form) {
  Hide(form, {&MainForm::Edit1, &MainForm::nastr, &MainForm::typ_zag, &MainForm::ts_nom_kkm,
              &MainForm::BitBtn3, &MainForm::BitBtn4, &MainForm::BitBtn5, &MainForm::BitBtn6,
              &MainForm::BitBtn7, &MainForm::BitBtn8, &MainForm::BitBtn9, &MainForm::BitBtn10,
              &MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn2, &MainForm::BitBtn1,
              &MainForm::Label10});
  Show(form, {&MainForm::Label5});
  form.Label4.caption = NoRegisterCaption();
}

void ShowPortFailure(Service& service) {
  Hide(service.form, {&MainForm::Label5});
  service.dialogs.ShowMessage(PortFailureMessage());
  Show(service.form, {&MainForm::BitBtn2, &MainForm::BitBtn1, &MainForm::Label6,
                      &MainForm::Label7});
}

ResultCode Identify(Service& service, std::string& label) {
  const SendOutcome sent = service.link.SendRequest(IdentificationRequest(service.state.ValueText));
  if (sent == kRequestUnframeable) return kInternalError;  // nothing went out
  PumpWait(service.pump, 1);
  const ResultCode result = service.link.AwaitAnswerAbortable();
  if (result != kOk) return result;
  const auto id = ReadIdentification(service.link.LastFrame());
  // The model is stored even when identification fails; the mode then stays at kNoShiftKnown.
  service.state.RegisterModel = id.registerModel;
  if (id.result == kOk) service.state.RegisterMode = id.mode;
  label = id.label;
  return id.result;
}

void ShowRulerForFirstGroups(MainForm& form) {
  // typ_zag.selected is 0-based while group numbers start at 1, so selection 0 tests group 1.
  form.Label10.visible = IsRulerGroup(form.typ_zag.selected + 1);
}

void ShowConnected(Service& service, const std::string& label) {
  auto& form = service.form;
  auto& state = service.state;
  // A model of 0 still counts as connected, shown with the message that the register is unknown.
  if (state.RegisterModel != 0) {
    ShowResultMessage(service.dialogs, kOk);
  } else {
    service.dialogs.ShowMessage(UnknownRegisterName());
  }
  FillList(form.ts_nom_kkm, GroupOneEntries());
  form.typ_zag.selected = 0;
  state.TableGroup = 1;
  state.EntryIndex = 0;
  state.SettingNumber = 0;
  state.FieldNumber = 1;
  Edit1Change(service, "");
  form.Label4.caption = label;
  Show(form, {&MainForm::BitBtn3, &MainForm::BitBtn4});
  service.port.ClosePort();
  Show(form, {&MainForm::BitBtn2, &MainForm::BitBtn1, &MainForm::Edit1, &MainForm::typ_zag,
              &MainForm::ts_nom_kkm});
  Hide(form, {&MainForm::nastr});
  ShowRulerForFirstGroups(form);
}

void ShowNotConnected(Service& service, ResultCode result) {
  // Results that are not exchange failures get no message here.
  if (IsExchangeFailure(result)) ShowResultMessage(service.dialogs, result);
  service.port.ClosePort();
  Show(service.form, {&MainForm::BitBtn2, &MainForm::BitBtn1, &MainForm::Label6,
                      &MainForm::Label7, &MainForm::Edit1});
  ShowRulerForFirstGroups(service.form);
}

}  // namespace

void BitBtn2Click(Service& service) {
  service.state.RegisterModel = 0;
  service.state.RegisterMode = kNoShiftKnown;
  ShowWaiting(service.form);
  if (service.port.OpenPort(SelectedPort(service.state), service.state.BaudRate) != 0) {
    return ShowPortFailure(service);
  }
  PortGuard guard(service.port);
  service.link.DrainLine();
  std::string label;
  const ResultCode result = Identify(service, label);
  Hide(service.form, {&MainForm::Label6, &MainForm::Label7, &MainForm::Label5});
  if (result == kOk) {
    ShowConnected(service, label);
  } else {
    ShowNotConnected(service, result);
  }
}

}  // namespace lmk
