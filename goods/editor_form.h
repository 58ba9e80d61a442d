#pragma once

#include <span>
#include <string>
#include <string_view>

#include "control.h"
#include "record_editor.h"

namespace lmk {

// The goods record editor TForm2 as a model: every control by its layout name. The core
// fills and checks it; the window draws it and types into its edit fields.
struct GoodsEditorForm {
  Control Label1, Label2, Label3, Label4, Label5, Label6;        // field captions
  Control Label8, Label9, Label10, Label11;                      // rulers
  Control Label12, Label13, Label14, Label15, Label16, Label17;  // hints
  // name, price, code, barcode, department, taxes
  Control Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;
  Control BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7;
  std::string caption;
  bool fieldsEnabled = true;  // false in view mode
  bool visible = false;
  EditorOutcome outcome = kOutcomeNone;
};

using EditorControlRef = Control GoodsEditorForm::*;

enum class EditorControlKind { kLabel, kEdit, kButton };
// kWindow: the window's font; kField: the bold fixed-pitch font of the edit fields;
// kRuler: the same fixed-pitch family, so a ruler's marks fall under the field's columns.
enum class EditorFont { kWindow, kField, kRuler };

// Where one control of the editor sits, in pixels of the client area. A zero width lets a
// label size itself to its text.
struct EditorControlPlace {
  std::string_view name;
  EditorControlRef member = nullptr;
  EditorControlKind kind = EditorControlKind::kLabel;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  EditorFont font = EditorFont::kWindow;
};

inline constexpr int kEditorClientWidth = 521;
inline constexpr int kEditorClientHeight = 505;
inline constexpr int kEditorFontPixels = 18;

// Every control of the editor, in drawing order: a later button lies above an earlier one
// at the same place.
std::span<const EditorControlPlace> GoodsEditorLayout();

// The control called `name`, or nullptr.
Control* FindEditorControl(GoodsEditorForm& form, std::string_view name);

// Captions, rulers and hints as laid out; every button hidden, the fields empty.
void DesignEditorForm(GoodsEditorForm& form);

// Shows the buttons of `mode`, hides the rest, and enables the fields except in view mode.
void ShowEditorButtons(GoodsEditorForm& form, EditorMode mode);

}  // namespace lmk
