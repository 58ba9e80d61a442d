#pragma once

#include "catalogue.h"
#include "goods_handlers.h"
#include "goods_operations.h"
#include "record_editor.h"

namespace lmk::test {

// A catalogue of the goods group alone, its entries on `goods` with `editor`.
class GoodsOnlyOperations {
 public:
  GoodsOnlyOperations(GoodsOperations& goods, RecordEditor& editor)
      : catalogue_({GoodsGroup(goods, editor)}) {}
  operator const Catalogue&() const { return catalogue_; }

 private:
  Catalogue catalogue_;
};

}  // namespace lmk::test
