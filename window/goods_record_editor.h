#pragma once

#include <cstdint>

#include "editor_model.h"
#include "editor_view.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// The goods record editor on a window of its own over the main window: opens it on the
// working record, hides the main window meanwhile, waits for a button, reopens it after a
// refused save, and keeps the typed texts between such openings.
class FormRecordEditor : public RecordEditor {
 public:
  FormRecordEditor(GoodsEditorView& view, Service& service) : view_(view), service_(service) {}

  EditorOutcome RunRecordEditor(GoodsRecord& record, EditorMode mode) override;

  const EditorKeptTexts& keptTexts() const { return kept_; }

 private:
  static constexpr std::uint32_t kWaitStepMs = 50;

  GoodsEditorView& view_;
  Service& service_;
  EditorKeptTexts kept_;
};

}  // namespace lmk
