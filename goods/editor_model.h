#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dialogs.h"
#include "editor_form.h"
#include "goods_record.h"
#include "record_editor.h"

namespace lmk {

// What the user had typed into Edit1..Edit6 when a check last refused it; an add-mode
// window opened again shows these.
using EditorKeptTexts = std::array<std::string, 6>;

// One opening of the editor on the working record: fills the fields, takes the user's
// typing and buttons, checks and stores on "Сохранить", and tells the outcome.
class GoodsEditorModel {
 public:
  GoodsEditorModel(GoodsRecord& record, EditorKeptTexts& kept, Dialogs& dialogs);

  // Shows the window in `mode` with the outcome none and its fields filled.
  void Open(EditorMode mode);
  // Hides the window; the outcome stays.
  void Close() { form_.visible = false; }

  // The button called `name` (BitBtn1..BitBtn7) was pressed. A hidden button, or any press
  // after the outcome is set, does nothing.
  void Click(std::string_view name);
  // The user changed the text of the edit field `name`; ignored while the fields are
  // disabled.
  void Type(std::string_view name, std::string text);

  const GoodsEditorForm& form() const { return form_; }
  EditorOutcome outcome() const { return form_.outcome; }
  EditorMode mode() const { return mode_; }

 private:
  void Fill();
  void Save();
  void KeepTyped();
  void Erase();

  GoodsRecord& record_;
  EditorKeptTexts& kept_;
  Dialogs& dialogs_;
  EditorMode mode_ = EditorMode::kView;
  GoodsEditorForm form_;
};

}  // namespace lmk
