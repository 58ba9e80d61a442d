#pragma once

#include "goods_handlers.h"
#include "goods_operations.h"
#include "operations.h"
#include "record_editor.h"
#include "service.h"

namespace lmk::test {

// The goods entries behind the window's buttons, the rest left undone.
class GoodsOnlyOperations : public PendingOperations {
 public:
  GoodsOnlyOperations(GoodsOperations& goods, RecordEditor& editor) : goods_(goods), editor_(editor) {}
  int RunGoodsOperation(Service& service, int mode) override {
    return RunGoodsEntry(service, goods_, editor_, mode);
  }

 private:
  GoodsOperations& goods_;
  RecordEditor& editor_;
};

}  // namespace lmk::test
