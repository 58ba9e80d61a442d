#include "goods_record.h"

namespace lmk {

const std::array<GoodsField, 7>& GoodsFields() {
  static const std::array<GoodsField, 7> fields{{
      {&GoodsRecord::mark, 0, 1},
      {&GoodsRecord::barcode, 1, 13},
      {&GoodsRecord::code, 14, 8},
      {&GoodsRecord::name, 22, 40},
      {&GoodsRecord::price, 62, 10},
      {&GoodsRecord::department, 72, 2},
      {&GoodsRecord::taxes, 74, 4},
  }};
  return fields;
}

GoodsRecord SplitGoodsImage(std::string_view image) {
  GoodsRecord record;
  if (image.size() != kGoodsImageSize) return record;
  for (const auto& field : GoodsFields()) {
    record.*field.text = std::string(image.substr(field.position, field.width));
  }
  return record;
}

}  // namespace lmk
