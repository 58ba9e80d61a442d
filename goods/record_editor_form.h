#pragma once

#include <cstdint>

#include "editor_model.h"
#include "editor_view.h"
#include "record_editor.h"

namespace lmk {

// The goods record editor on a window: opens it on the working record, waits for a button,
// reopens it after a refused save, and keeps the typed texts between such openings.
class FormRecordEditor : public RecordEditor {
 public:
  explicit FormRecordEditor(GoodsEditorView& view) : view_(view) {}

  EditorOutcome RunRecordEditor(Service& service, GoodsRecord& record, EditorMode mode) override;

  const EditorKeptTexts& keptTexts() const { return kept_; }

 private:
  static constexpr std::uint32_t kWaitStepMs = 50;

  GoodsEditorView& view_;
  EditorKeptTexts kept_;
};

}  // namespace lmk
