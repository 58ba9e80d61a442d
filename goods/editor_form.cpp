/*
 * Lays out the goods editor window and sets which buttons each mode offers. kPlaces gives every
 * control's name, member, kind, position and font. FindEditorControl looks controls up by that
 * name, DesignEditorForm resets the form and fills in the captions from Captions(), and
 * ShowEditorButtons then shows the buttons of one mode. DesignEditorForm must run before
 * ShowEditorButtons, because it hides every button and would undo the mode's choice.
 */
#include "editor_form.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "cp1251.h"

namespace lmk {

namespace {

using F = GoodsEditorForm;
using K = EditorControlKind;

// A label gets zero width and height, so it sizes itself to its text.
constexpr EditorControlPlace Label(std::string_view name, EditorControlRef member, int x, int y,
                                   EditorFont font = EditorFont::kWindow) {
  return {name, member, K::kLabel, x, y, 0, 0, font};
}

// Every edit field uses the field font, so the columns of typed text line up under the ruler
// labels.
constexpr EditorControlPlace Edit(std::string_view name, EditorControlRef member, int x, int y,
                                  int width, int height) {
  return {name, member, K::kEdit, x, y, width, height, EditorFont::kField};
}

constexpr EditorControlPlace Button(std::string_view name, EditorControlRef member, int x, int y,
                                    int width, int height) {
  return {name, member, K::kButton, x, y, width, height, EditorFont::kWindow};
}

// The rulers Label8 to Label11 use this font, so their marks stay in step with the fixed-pitch
// edit fields.
constexpr EditorFont kRuler = EditorFont::kRuler;

// Buttons of different modes share places; for example, BitBtn1 and BitBtn5 both sit at (371,
// 416). kModeButtons never shows both in one mode, so only one of them is seen at a time.
constexpr EditorControlPlace kPlaces[] = {
    Label("Label1", &F::Label1, 15, 10),
    Label("Label12", &F::Label12, 153, 11),
    Edit("Edit1", &F::Edit1, 24, 39, 467, 29),
    Label("Label8", &F::Label8, 21, 68, kRuler),
    Label("Label2", &F::Label2, 24, 91),
    Label("Label13", &F::Label13, 69, 91),
    Edit("Edit2", &F::Edit2, 24, 118, 137, 29),
    Label("Label10", &F::Label10, 21, 148, kRuler),
    Label("Label3", &F::Label3, 24, 179),
    Label("Label14", &F::Label14, 60, 179),
    Edit("Edit3", &F::Edit3, 24, 206, 120, 29),
    Label("Label11", &F::Label11, 21, 236, kRuler),
    Label("Label4", &F::Label4, 24, 264),
    Label("Label15", &F::Label15, 121, 264),
    Edit("Edit4", &F::Edit4, 24, 291, 162, 29),
    Label("Label9", &F::Label9, 21, 321, kRuler),
    Label("Label5", &F::Label5, 24, 350),
    Label("Label16", &F::Label16, 84, 351),
    Edit("Edit5", &F::Edit5, 24, 379, 40, 29),
    Label("Label6", &F::Label6, 24, 419),
    Label("Label17", &F::Label17, 91, 420),
    Edit("Edit6", &F::Edit6, 24, 446, 61, 29),
    Button("BitBtn4", &F::BitBtn4, 371, 241, 120, 50),
    Button("BitBtn2", &F::BitBtn2, 371, 298, 120, 51),
    Button("BitBtn3", &F::BitBtn3, 371, 356, 120, 53),
    Button("BitBtn1", &F::BitBtn1, 371, 416, 120, 50),
    Button("BitBtn7", &F::BitBtn7, 371, 299, 120, 50),
    Button("BitBtn6", &F::BitBtn6, 371, 355, 120, 54),
    Button("BitBtn5", &F::BitBtn5, 371, 416, 120, 50),
};

struct Caption {
  EditorControlRef member;
  std::string text;
};

// The list is built once, on the first call, and DesignEditorForm copies each caption into its
// member. The ruler strings mark columns 1, 5, 10 and so on, and Label8 runs to 40 to match the
// name field.
const std::vector<Caption>& Captions() {
  static const std::vector<Caption> captions = {
      {&F::Label1, cp1251("Наименование")},
      {&F::Label12, cp1251("(до 40 символов)")},
      {&F::Label8, "1    |    |10  |    |20  |    |30  |    |40"},
      {&F::Label2, cp1251("Цена")},
      {&F::Label13, cp1251("(до 8.2 разрядов)")},
      {&F::Label10, "1    |5   |10  "},
      {&F::Label3, cp1251("Код")},
      {&F::Label14, cp1251("(до 8 разрядов)")},
      {&F::Label11, "1    |5"},
      {&F::Label4, cp1251("Штрихкод")},
      {&F::Label15, cp1251("(до 13 разрядов)")},
      {&F::Label9, "1    |5   |10"},
      {&F::Label5, cp1251("Отдел")},
      {&F::Label16, "(0-16)"},
      {&F::Label6, cp1251("Налоги")},
      {&F::Label17, cp1251("(строго 4 разряда, 0,1,2,3,4)")},
      {&F::BitBtn1, cp1251("Сохранить")},
      {&F::BitBtn2, cp1251("Стереть")},
      {&F::BitBtn3, cp1251("Отменить")},
      {&F::BitBtn4, cp1251("Удалить")},
      {&F::BitBtn5, cp1251("Закончить")},
      {&F::BitBtn6, cp1251("След.запись")},
      {&F::BitBtn7, cp1251("Пред.запись")},
  };
  return captions;
}

// Holds all seven buttons. ShowEditorButtons walks this list, so every button that the mode does
// not list is hidden.
constexpr EditorControlRef kButtons[] = {&F::BitBtn1, &F::BitBtn2, &F::BitBtn3, &F::BitBtn4,
                                         &F::BitBtn5, &F::BitBtn6, &F::BitBtn7};

struct ModeButtons {
  EditorMode mode;
  std::vector<EditorControlRef> shown;
};

// Each of the three modes has one entry, and the view mode shares no button with add or edit.
const std::array<ModeButtons, 3> kModeButtons = {{
    {EditorMode::kAdd, {&F::BitBtn1, &F::BitBtn2, &F::BitBtn3}},
    {EditorMode::kEdit, {&F::BitBtn1, &F::BitBtn2, &F::BitBtn3, &F::BitBtn4}},
    {EditorMode::kView, {&F::BitBtn5, &F::BitBtn6, &F::BitBtn7}},
}};

}  // namespace

std::span<const EditorControlPlace> GoodsEditorLayout() { return kPlaces; }

// Searches kPlaces in order by layout name. It finds labels and edit fields as well as buttons,
// and returns nullptr for an unknown name.
Control* FindEditorControl(GoodsEditorForm& form, std::string_view name) {
  for (const auto& place : kPlaces) {
    if (place.name == name) return &(form.*place.member);
  }
  return nullptr;
}

// Assigning a fresh GoodsEditorForm first clears the fields, the outcome and any earlier captions.
// Labels and edit fields are then made visible, and buttons are hidden.
void DesignEditorForm(GoodsEditorForm& form) {
  form = GoodsEditorForm{};
  form.caption = cp1251("БД товаров");
  for (const auto& place : kPlaces) (form.*place.member).visible = place.kind != K::kButton;
  for (const auto& caption : Captions()) (form.*caption.member).caption = caption.text;
}

// A button is visible exactly when the mode's list holds it. The fields are enabled in every mode
// except view.
void ShowEditorButtons(GoodsEditorForm& form, EditorMode mode) {
  const auto entry = std::find_if(kModeButtons.begin(), kModeButtons.end(),
                                  [mode](const ModeButtons& m) { return m.mode == mode; });
  for (const auto button : kButtons) {
    (form.*button).visible =
        std::find(entry->shown.begin(), entry->shown.end(), button) != entry->shown.end();
  }
  form.fieldsEnabled = mode != EditorMode::kView;
}

}  // namespace lmk
