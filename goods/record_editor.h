#pragma once

#include "goods_record.h"
#include "service.h"

namespace lmk {

enum class EditorMode { kAdd, kEdit, kView };

// How the goods record editor was left. Redo never reaches the goods operations.
enum EditorOutcome : int {
  kOutcomeNone = 0,
  kOutcomeSave = 1,
  kOutcomeCancel = 2,
  kOutcomeRedo = 3,
  kOutcomeDelete = 4,
  kOutcomeNext = 5,
  kOutcomePrevious = 6,
  kOutcomeFinish = 7,
};

// The goods record editor as the goods operations drive it. RunRecordEditor shows `record`
// (the working record) in `mode`, hides the main window while it is open, and returns the
// outcome; on Save `record` holds the checked field values.
class RecordEditor {
 public:
  virtual ~RecordEditor() = default;
  virtual EditorOutcome RunRecordEditor(Service& service, GoodsRecord& record, EditorMode mode) = 0;
};

}  // namespace lmk
