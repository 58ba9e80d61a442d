#pragma once

#include "goods_record.h"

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

// The goods record editor as a front end drives it. RunRecordEditor shows `record` (the
// working record) in `mode` and returns how it was left; on Save `record` holds the checked
// field values.
class RecordEditor {
 public:
  virtual ~RecordEditor() = default;
  virtual EditorOutcome RunRecordEditor(GoodsRecord& record, EditorMode mode) = 0;
};

}  // namespace lmk
