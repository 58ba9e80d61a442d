#include "editor_model.h"

#include <cstddef>

#include "editor_fields.h"

namespace lmk {

namespace {

// A saved record goes out live: an empty or stale mark would store a deleted slot.
constexpr char kLiveMark = '7';

struct ButtonAction {
  std::string_view name;
  EditorOutcome outcome;  // none: the button does not end the window
};

constexpr ButtonAction kOutcomeButtons[] = {
    {"BitBtn3", kOutcomeCancel}, {"BitBtn4", kOutcomeDelete},   {"BitBtn5", kOutcomeFinish},
    {"BitBtn6", kOutcomeNext},   {"BitBtn7", kOutcomePrevious},
};

}  // namespace

GoodsEditorModel::GoodsEditorModel(GoodsRecord& record, EditorKeptTexts& kept, Dialogs& dialogs)
    : record_(record), kept_(kept), dialogs_(dialogs) {}

void GoodsEditorModel::Open(EditorMode mode) {
  mode_ = mode;
  DesignEditorForm(form_);
  ShowEditorButtons(form_, mode);
  Fill();
  form_.visible = true;
}

void GoodsEditorModel::Fill() {
  for (const auto& field : EditorFields()) {
    std::string& shown = (form_.*field.edit).caption;
    shown = mode_ == EditorMode::kAdd ? kept_.at(field.kept) : field.show(record_.*field.text);
  }
}

void GoodsEditorModel::Click(std::string_view name) {
  Control* button = FindEditorControl(form_, name);
  if (button == nullptr || !button->visible || form_.outcome != kOutcomeNone) return;
  if (name == "BitBtn1") return Save();
  if (name == "BitBtn2") return Erase();
  for (const auto& action : kOutcomeButtons) {
    if (action.name != name) continue;
    if (action.outcome == kOutcomeCancel) Erase();
    form_.outcome = action.outcome;
  }
}

void GoodsEditorModel::Type(std::string_view name, std::string text) {
  if (!form_.fieldsEnabled) return;
  for (const auto& field : EditorFields()) {
    if (field.name == name) (form_.*field.edit).caption = std::move(text);
  }
}

void GoodsEditorModel::KeepTyped() {
  for (const auto& field : EditorFields()) kept_.at(field.kept) = (form_.*field.edit).caption;
}

void GoodsEditorModel::Erase() {
  for (const auto& field : EditorFields()) (form_.*field.edit).caption.clear();
}

// Each field that passes is stored at once, so a refusal further on leaves the earlier
// ones changed in the working record.
void GoodsEditorModel::Save() {
  for (const auto& field : EditorFields()) {
    const EditorFieldCheck check = field.check((form_.*field.edit).caption);
    if (check.refusal) {
      dialogs_.ShowMessage(*check.refusal);
      KeepTyped();
      form_.outcome = kOutcomeRedo;
      return;
    }
    record_.*field.text = check.stored;
  }
  record_.mark.assign(1, kLiveMark);
  form_.outcome = kOutcomeSave;
}

}  // namespace lmk
