/*
 * Runs the window editor with the main form hidden, reopening it on the same model while the
 * outcome is Redo, and returns the first other outcome.
 */
#include "record_editor_form.h"

#include "event_pump.h"

namespace lmk {

EditorOutcome FormRecordEditor::RunRecordEditor(Service& service, GoodsRecord& record,
                                                EditorMode mode) {
  // The kept texts start empty on each run.
  kept_.fill({});
  service.form.windowVisible = false;
  GoodsEditorModel model(record, kept_, service.dialogs);
  do {
    model.Open(mode);
    view_.Show(model);
    while (model.outcome() == kOutcomeNone) PumpWait(service.pump, kWaitStepMs);
    model.Close();
    view_.Hide();
  } while (model.outcome() == kOutcomeRedo);
  service.form.windowVisible = true;
  return model.outcome();
}

}  // namespace lmk
