#include "form_controls.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "value_field.h"

namespace lmk {

namespace {

// While a group's list is refilled.
constexpr int kRefillingEntry = 99;

void ShowGroupButtons(MainForm& form, const TableGroupRow& group) {
  (form.*kReadButton).visible = group.buttons.read;
  (form.*kWriteButton).visible = group.buttons.write;
  (form.*kRunButton).visible = group.buttons.run;
  (form.*kStartButton).visible = group.buttons.start;
  Hide(form, {kAbortButton, kFindButton, kViewButton, kEditButton});
  // The first entry is a command (print), which takes no value.
  if (group.commandEnds) Hide(form, {kValueField});
  // The counters of an operation stay up while an operation group is chosen.
  if (!group.keepsProgress) Hide(form, {kProgressLabel, kProgressCount});
}

void ShowGroupEditor(MainForm& form, const TableGroupRow& group) {
  if (group.plainValue) {
    Show(form, {kValueField});
    Hide(form, {kValueList});
  } else {
    Hide(form, {kValueField, kValueList, kReadButton});
  }
}

}  // namespace

void typ_zagChange(Service& service, const Catalogue& catalogue, int index) {
  const TableGroupRow* row = FindTableGroup(index + 1);
  if (row == nullptr) return;
  const int group = row->number;
  auto& form = service.form;
  auto& state = service.state;
  form.typ_zag.selected = index;
  ShowGroupEditor(form, *row);
  state.TableGroup = group;
  form.ts_nom_kkm.items.clear();
  state.EntryIndex = kRefillingEntry;
  Edit1Change(service, "");
  FillList(form.ts_nom_kkm, catalogue.Captions(group, service.session.RegisterModel));
  ShowGroupButtons(form, *row);
  state.EntryIndex = 0;
  state.SettingNumber = 0;
  state.FieldNumber = 1;
  (form.*kRulerLabel).visible = row->ruler;
}

}  // namespace lmk
