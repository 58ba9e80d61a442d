/*
 * Switches the entry controls around a table read or write. ShowEntryWaiting hides the buttons
 * while the exchange runs, RestoreEntryControls brings back the chosen entry's buttons and editor,
 * ShowTableResult reports the code, and ShowConnectionButtons brings back connect and exit last.
 * The editor shown depends on the group and, for terminal settings, on the setting and field
 * numbers in the state.
 */
#include "table_entry_controls.h"

#include "form_controls.h"
#include "result_codes.h"
#include "result_messages.h"
#include "setting_texts.h"
#include "table_entries.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "value_field.h"

namespace lmk {

namespace {

const TerminalSettingEntry* ChosenTerminalSetting(const ServiceState& state) {
  const auto& entries = TerminalSettingEntries();
  // An index outside the list gives null, which WriteButtonShown treats as writable.
  if (state.EntryIndex < 0 || state.EntryIndex >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(state.EntryIndex)];
}

// The barcode layouts have their own window, so neither editor shows for them.
void ShowTerminalSettingEditor(MainForm& form, const ServiceState& state) {
  const bool edit = IsEditFieldSetting(state.SettingNumber, state.FieldNumber);
  const bool barcodes = state.SettingNumber == kBarcodeSetting;
  form.Edit1.visible = edit && !barcodes;
  // Example: an edit-field setting shows Edit1, any other shows the list, and the barcode setting
  // shows neither.
  form.nastr.visible = !edit && !barcodes;
}

void ShowEditor(MainForm& form, const ServiceState& state) {
  if (IsPlainValueGroup(state.TableGroup)) {
    Show(form, {kValueField});
    Hide(form, {kValueList});
  } else if (state.TableGroup == kTerminalSettings) {
    ShowTerminalSettingEditor(form, state);
  }
}

// Print and factory entries: only the write button has something to do.
bool CannotBeRead(const ServiceState& state, int model) {
  return IsCommandEntry(state.TableGroup, model, state.EntryIndex);
}

bool WriteButtonShown(const ServiceState& state) {
  if (state.TableGroup != kTerminalSettings) return true;
  const TerminalSettingEntry* entry = ChosenTerminalSetting(state);
  return entry == nullptr || entry->writable;
}

}  // namespace

void ShowEntryWaiting(MainForm& form) {
  Hide(form, {kWriteButton, kReadButton, kConnectButton, kExitButton});
  Show(form, {kWaitLabel});
}

void RestoreEntryControls(Service& service) {
  auto& form = service.form;
  const auto& state = service.state;
  form.BitBtn4.visible = WriteButtonShown(state);
  // Read is shown first and then hidden again below for entries that cannot be read.
  Show(form, {kReadButton});
  Hide(form, {kWaitLabel});
  form.Label10.visible = IsRulerGroup(state.TableGroup);
  ShowEditor(form, state);
  if (CannotBeRead(state, service.session.RegisterModel)) {
    Edit1Change(service, "");
    Hide(form, {kReadButton, kValueField, kValueList});
  }
}

void ShowTableResult(Dialogs& dialogs, ResultCode code) {
  // kNotDone gets its short text, and codes that are neither kNotDone nor exchange results show
  // nothing.
  if (code == kNotDone) {
    dialogs.ShowMessage(setting_texts::kNotDone);
  } else if (IsExchangeResult(code)) {
    ShowResultMessage(dialogs, code);
  }
}

void ShowConnectionButtons(MainForm& form) { Show(form, {kConnectButton, kExitButton}); }

}  // namespace lmk
