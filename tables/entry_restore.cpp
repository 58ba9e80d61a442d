/*
 * Puts the main form's entry controls back after an exchange with the terminal and shows its
 * result. ShowEntryWaiting hides the four buttons and shows Label5 while waiting.
 * RestoreEntryControls then shows the write button where the chosen terminal setting allows
 * writing, plus the read button, the ruler label for ruler groups and the editor the group uses.
 * For print and factory entries it also clears the value and hides the read button and both
 * editors.
 */
#include "entry_restore.h"

#include "cp1251.h"
#include "form_controls.h"
#include "handlers.h"
#include "register_settings.h"
#include "result_codes.h"
#include "result_messages.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

constexpr int kTerminalPrintEntry = 0;
// The factory entry's place in the terminal setting list; its print entry is the first.
constexpr int kTerminalFactoryEntry = 63;
constexpr int kRegisterPrintEntry = 0;

const TerminalSettingEntry* ChosenTerminalSetting(const ServiceState& state) {
  const auto& entries = TerminalSettingEntries();
  // An index outside the list gives nullptr, which WriteButtonShown treats as writable.
  if (state.EntryIndex < 0 || state.EntryIndex >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(state.EntryIndex)];
}

// The barcode layouts have their own window, so neither editor shows for them.
void ShowTerminalSettingEditor(MainForm& form, const ServiceState& state) {
  const bool edit = IsEditFieldSetting(state.SettingNumber, state.FieldNumber);
  const bool barcodes = state.SettingNumber == kBarcodeSetting;
  form.Edit1.visible = edit && !barcodes;
  form.nastr.visible = !edit && !barcodes;
}

void ShowEditor(MainForm& form, const ServiceState& state) {
  if (IsPlainValueGroup(state.TableGroup)) {
    Show(form, {&MainForm::Edit1});
    Hide(form, {&MainForm::nastr});
  } else if (state.TableGroup == kTerminalSettings) {
    ShowTerminalSettingEditor(form, state);
  }
}

// Print and factory entries: only the write button has something to do.
bool CannotBeRead(const ServiceState& state) {
  switch (state.TableGroup) {
    case kTerminalSettings:
      return state.EntryIndex == kTerminalPrintEntry || state.EntryIndex == kTerminalFactoryEntry;
    case kKeyboardLayout:
      return state.EntryIndex == kKeyboardPrintEntry || state.EntryIndex == kKeyboardFactoryEntry;
    case kRegisterSettings:
      return state.EntryIndex == kRegisterPrintEntry ||
             state.EntryIndex == RegisterFactoryEntry(state.RegisterModel);
    default:
      return false;
  }
}

bool WriteButtonShown(const ServiceState& state) {
  if (state.TableGroup != kTerminalSettings) return true;
  const TerminalSettingEntry* entry = ChosenTerminalSetting(state);
  return entry == nullptr || entry->writable;
}

}  // namespace

void ShowEntryWaiting(MainForm& form) {
  Hide(form, {&MainForm::BitBtn4, &MainForm::BitBtn3, &MainForm::BitBtn2, &MainForm::BitBtn1});
  Show(form, {&MainForm::Label5});
}

void RestoreEntryControls(Service& service) {
  auto& form = service.form;
  const auto& state = service.state;
  form.BitBtn4.visible = WriteButtonShown(state);
  Show(form, {&MainForm::BitBtn3});
  Hide(form, {&MainForm::Label5});
  form.Label10.visible = IsRulerGroup(state.TableGroup);
  ShowEditor(form, state);
  if (CannotBeRead(state)) {
    // Edit1Change with an empty text clears the value these entries would carry, before their
    // editors are hidden.
    Edit1Change(service, "");
    Hide(form, {&MainForm::BitBtn3, &MainForm::Edit1, &MainForm::nastr});
  }
}

void ShowTableResult(Dialogs& dialogs, int code) {
  if (code == kNotDone) {
    dialogs.ShowMessage(cp1251("Не выполнено"));
  } else if (code >= kOk && code < kNotDone) {
    ShowResultMessage(dialogs, code);
  }
}

void ShowConnectionButtons(MainForm& form) { Show(form, {&MainForm::BitBtn2, &MainForm::BitBtn1}); }

}  // namespace lmk
