#pragma once

#include <string>

#include "goods_record.h"
#include "record_editor.h"
#include "service.h"

namespace lmk {

// The seven operations of group 10. Lives as long as the program and holds its working
// goods record, which the record editor edits.
class GoodsOperations {
 public:
  explicit GoodsOperations(RecordEditor& editor) : editor_(editor) {}

  // The entry chosen in the window (EntryIndex) run by button `mode`; a ResultCode
  // (kFinished ends without a message).
  int RunGoodsOperation(Service& service, int mode);

  GoodsRecord& WorkingGoodsRecord() { return working_; }

 private:
  int LoadRange(Service& service);
  int Unload(Service& service);
  int Clear(Service& service);
  int Add(Service& service);
  int RecordByCode(Service& service, int mode);
  int RecordByNumber(Service& service, int mode);

  RecordEditor& editor_;
  GoodsRecord working_;
};

// "Закончить" in the editor: the operation ends with no message.
inline constexpr int kFinished = 20;

}  // namespace lmk
