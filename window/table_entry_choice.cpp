#include "form_controls.h"
#include "register_settings.h"
#include "table_entries.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "table_value_view.h"
#include "value_field.h"

namespace lmk {

namespace {

// Goods: "2.Загрузить БД частично", "4.Запись по коду", "5.Запись по номеру",
// "6.Выгрузить БД товаров"; journal: "2.Выгрузить ЭЖ частично" .. "4.Выгрузить чек".
constexpr int kGoodsPartialLoad = 1;
constexpr int kGoodsByCode = 3;
constexpr int kGoodsByNumber = 4;
constexpr int kGoodsUnload = 5;
constexpr int kJournalPartialUnload = 1;
constexpr int kJournalUnloadReceipt = 3;

void ChooseTerminalSetting(Service& service, int index) {
  const auto entries = TableEntries(kTerminalSettings, service.session.RegisterModel);
  if (index >= static_cast<int>(entries.size())) return;
  const TableEntry& entry = entries[static_cast<std::size_t>(index)];
  auto& form = service.form;
  form.BitBtn3.visible = entry.readable;
  form.BitBtn4.visible = entry.writable;
  service.state.SettingNumber = entry.address.setting;
  service.state.FieldNumber = entry.address.field;
  form.Edit1.visible = entry.editor == EntryEditor::Field;
  form.nastr.visible = entry.editor == EntryEditor::List;
  ShowSettingDefault(service, entry.address.setting, entry.address.field);
}

void ChooseKey(MainForm& form, int index) {
  const bool key = !IsCommandEntry(kKeyboardLayout, 0, index);
  form.BitBtn3.visible = key;
  form.Edit1.visible = key;
}

void ChooseGoodsOperation(Service& service, int index) {
  auto& form = service.form;
  const bool oneRecord = index == kGoodsByCode || index == kGoodsByNumber;
  const bool takesNumber = oneRecord || index == kGoodsPartialLoad || index == kGoodsUnload;
  form.Edit1.visible = takesNumber;
  if (oneRecord) {
    Show(form, {kFindButton, kViewButton, kEditButton});
    Hide(form, {kRunButton});
  } else {
    Hide(form, {kFindButton, kViewButton, kEditButton, kStartButton});
    Show(form, {kRunButton});
  }
  if (takesNumber) Edit1Change(service, "");
  if (index == kGoodsPartialLoad || index == kGoodsUnload) Edit1Change(service, "1-60000");
}

void ChooseJournalOperation(Service& service, int index) {
  Edit1Change(service, index == kJournalPartialUnload ? "1-15000" : "");
  service.form.Edit1.visible = index >= kJournalPartialUnload && index <= kJournalUnloadReceipt;
}

void ChooseRegisterSetting(Service& service, int index) {
  auto& form = service.form;
  form.nastr.items.clear();
  form.nastr.selected = -1;
  Edit1Change(service, "");
  const int model = service.session.RegisterModel;
  if (!HasRegisterFamily(model)) return;
  const RegisterEntryKind kind = RegisterEntryKindOf(model, index);
  const bool command = kind == RegisterEntryKind::Command;
  form.nastr.visible = kind == RegisterEntryKind::Choice || kind == RegisterEntryKind::Reserved;
  form.Edit1.visible = kind == RegisterEntryKind::Number;
  form.BitBtn3.visible = !command;
  // A setting can be written only once a read of it has been tried.
  form.BitBtn4.visible = command;
}

}  // namespace

void ts_nom_kkmChange(Service& service, int index) {
  if (index < 0 || index >= static_cast<int>(service.form.ts_nom_kkm.items.size())) return;
  auto& state = service.state;
  service.form.ts_nom_kkm.selected = index;
  state.EntryIndex = index;
  state.SettingNumber = index;
  state.FieldNumber = 1;
  switch (state.TableGroup) {
    case kTerminalSettings:
      return ChooseTerminalSetting(service, index);
    case kKeyboardLayout:
      return ChooseKey(service.form, index);
    case kGoodsOperations:
      return ChooseGoodsOperation(service, index);
    case kJournalOperations:
      return ChooseJournalOperation(service, index);
    case kRegisterSettings:
      return ChooseRegisterSetting(service, index);
    default:
      return;
  }
}

}  // namespace lmk
