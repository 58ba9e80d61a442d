/*
 * Runs the record editor modally: it clears the kept texts, hides the main window and pumps events
 * in kWaitStepMs steps until the model has an outcome. It reopens the editor while that outcome is
 * kOutcomeRedo.
 */
#include "goods_record_editor.h"

#include "event_pump.h"

namespace lmk {

EditorOutcome FormRecordEditor::RunRecordEditor(GoodsRecord& record, EditorMode mode) {
  // Kept texts survive only the redo reopenings within one call.
  kept_.fill({});
  service_.form.windowVisible = false;
  GoodsEditorModel model(record, kept_, service_.dialogs);
  do {
    model.Open(mode);
    view_.Show(model);
    while (model.outcome() == kOutcomeNone) PumpWait(service_.pump, kWaitStepMs);
    model.Close();
    view_.Hide();
  } while (model.outcome() == kOutcomeRedo);
  service_.form.windowVisible = true;
  return model.outcome();
}

}  // namespace lmk
