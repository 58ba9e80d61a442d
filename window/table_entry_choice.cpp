/*
 * Reacts to a choice in the entry list ts_nom_kkm. The index is stored as the entry index and
 * setting number, and then the current group's own chosen handler runs if it has one; otherwise
 * the catalogue entry decides the value field and buttons. The three Choose functions match the
 * handler type that TableCatalogueGroup takes, and each decides which read, write and editor
 * controls show for the chosen row.
 */
#include "form_controls.h"
#include "register_settings.h"
#include "table_entries.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "table_value_view.h"
#include "value_field.h"

namespace lmk {

namespace {

// What choosing an entry of an operation group shows, as the group asks for it.
void ShowChosenEntry(Service& service, const EntryChoice& choice, const CatalogueEntry& entry) {
  if (choice.valueField) {
    // The field shows only for entries that take an argument, and a preset replaces its text even
    // when the field is hidden.
    service.form.Edit1.visible = entry.takesArgument;
    // The last operation's counters stand where the value field shows.
    if (entry.takesArgument) Hide(service.form, {kProgressLabel, kProgressCount});
    if (entry.preset) Edit1Change(service, *entry.preset);
  }
  if (choice.buttons) ShowEntryButtons(service.form, entry.buttons);
}

std::vector<std::string> TableCaptions(int group, int model) {
  std::vector<std::string> captions;
  for (auto& entry : TableEntries(group, model)) captions.push_back(std::move(entry.caption));
  return captions;
}

}  // namespace

void ChooseTerminalSetting(Service& service, int index) {
  const auto entries = TableEntries(kTerminalSettings, service.session.RegisterModel);
  if (index >= static_cast<int>(entries.size())) return;
  const TableEntry& entry = entries[static_cast<std::size_t>(index)];
  auto& form = service.form;
  form.BitBtn3.visible = entry.readable;
  form.BitBtn4.visible = entry.writable;
  // These replace the index-based numbers ts_nom_kkmChange set just before, so later reads and
  // writes address the entry's real setting and field.
  service.state.SettingNumber = entry.address.setting;
  service.state.FieldNumber = entry.address.field;
  // At most one editor shows; an entry with neither editor kind hides both.
  form.Edit1.visible = entry.editor == EntryEditor::Field;
  form.nastr.visible = entry.editor == EntryEditor::List;
  ShowSettingDefault(service, entry.address.setting, entry.address.field);
}

void ChooseKey(Service& service, int index) {
  auto& form = service.form;
  // Keys get the read button and the value field, command entries of the layout hide both, and the
  // write button is left as it was.
  const bool key = !IsCommandEntry(kKeyboardLayout, 0, index);
  form.BitBtn3.visible = key;
  form.Edit1.visible = key;
}

void ChooseRegisterSetting(Service& service, int index) {
  auto& form = service.form;
  form.nastr.items.clear();
  form.nastr.selected = -1;
  // Emptied before the model check, so an unknown model leaves the editors empty with their
  // visibility unchanged.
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

CatalogueGroup TableCatalogueGroup(TableGroupNumber number,
                                   std::function<void(Service&, int)> chosen) {
  CatalogueGroup group;
  group.number = number;
  // Captions are built when the catalogue asks for them, since the entries depend on the register
  // model.
  group.tableCaptions = [number](int model) { return TableCaptions(number, model); };
  group.chosen = std::move(chosen);
  return group;
}

void ts_nom_kkmChange(Service& service, const Catalogue& catalogue, int index) {
  if (index < 0 || index >= static_cast<int>(service.form.ts_nom_kkm.items.size())) return;
  auto& state = service.state;
  service.form.ts_nom_kkm.selected = index;
  state.EntryIndex = index;
  state.SettingNumber = index;
  state.FieldNumber = 1;
  const CatalogueGroup* group = catalogue.Group(state.TableGroup);
  if (group == nullptr) return;
  // A group with its own handler skips ShowChosenEntry entirely.
  if (group->chosen) return group->chosen(service, index);
  if (const CatalogueEntry* entry = catalogue.Entry(group->number, index)) {
    ShowChosenEntry(service, group->choice, *entry);
  }
}

}  // namespace lmk
