#pragma once

#include "editor_model.h"

namespace lmk {

// The editor's window as the core drives it. Show draws the model's form and from then on
// hands the user's typing and buttons to the model, until Hide.
class GoodsEditorView {
 public:
  virtual ~GoodsEditorView() = default;
  virtual void Show(GoodsEditorModel& model) = 0;
  virtual void Hide() = 0;
};

}  // namespace lmk
