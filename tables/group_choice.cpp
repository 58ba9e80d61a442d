/*
 * Handles a new choice in typ_zag. The index, numbered from 0, becomes the table group, and
 * ts_nom_kkm is refilled with that group's entries. The editors, buttons and counters are then set
 * by group. Finally the chosen entry goes back to entry 0, setting 0, field 1.
 */
#include "entry_lists.h"
#include "form_controls.h"
#include "handlers.h"
#include "table_groups.h"
#include "table_handlers.h"

namespace lmk {

namespace {

// While a group's list is refilled.
constexpr int kRefillingEntry = 99;

struct GroupButtons {
  int firstGroup;
  int lastGroup;
  bool read;   // BitBtn3
  bool write;  // BitBtn4
  bool run;    // BitBtn5 "Выполнить"
  bool start;  // BitBtn10 "Начать"
};

// Each row covers a range of groups; a group that falls in no row leaves BitBtn3, BitBtn4, BitBtn5
// and BitBtn10 as they were.
constexpr GroupButtons kGroupButtons[] = {
    {kOperatorNames, kPasswords, true, true, false, false},
    {kTerminalSettings, kKeyboardLayout, false, true, false, false},
    {kGoodsOperations, kJournalOperations, false, false, true, false},
    {kRomDump, kRomDump, false, false, false, true},
    {kRegisterSettings, kRegisterSettings, false, true, false, false},
    {kFileOperations, kFileOperations, false, false, true, false},
};

void ShowGroupButtons(MainForm& form, int group) {
  for (const auto& row : kGroupButtons) {
    if (group < row.firstGroup || group > row.lastGroup) continue;
    form.BitBtn3.visible = row.read;
    form.BitBtn4.visible = row.write;
    form.BitBtn5.visible = row.run;
    form.BitBtn10.visible = row.start;
  }
  Hide(form, {&MainForm::BitBtn6, &MainForm::BitBtn7, &MainForm::BitBtn8, &MainForm::BitBtn9});
  // The keyboard group ends with Edit1 hidden, whatever ShowGroupEditor did.
  if (group == kKeyboardLayout) Hide(form, {&MainForm::Edit1});
  // The goods and journal counters stay up while an operation group is chosen.
  if (group <= kKeyboardLayout || group == kRegisterSettings) {
    Hide(form, {&MainForm::Label8, &MainForm::Label9});
  }
}

void ShowGroupEditor(MainForm& form, int group) {
  if (IsPlainValueGroup(group)) {
    Show(form, {&MainForm::Edit1});
    Hide(form, {&MainForm::nastr});
  } else {
    Hide(form, {&MainForm::Edit1, &MainForm::nastr, &MainForm::BitBtn3});
  }
}

}  // namespace

void typ_zagChange(Service& service, int index) {
  const int group = index + 1;
  // Any index outside 0..kGroupCount-1 changes nothing, not even the selection.
  if (group < 1 || group > kGroupCount) return;
  auto& form = service.form;
  auto& state = service.state;
  form.typ_zag.selected = index;
  ShowGroupEditor(form, group);
  state.TableGroup = group;
  form.ts_nom_kkm.items.clear();
  // EntryIndex holds kRefillingEntry while the list is cleared and refilled, and only afterwards
  // returns to the first entry.
  state.EntryIndex = kRefillingEntry;
  Edit1Change(service, "");
  FillList(form.ts_nom_kkm, GroupEntries(group, state.RegisterModel));
  ShowGroupButtons(form, group);
  state.EntryIndex = 0;
  state.SettingNumber = 0;
  state.FieldNumber = 1;
  form.Label10.visible = IsRulerGroup(group);
}

}  // namespace lmk
