/*
 * Splits a 78-byte goods image into the seven record texts by each field's position and width,
 * through member pointers.
 */
#include "goods_record.h"

namespace lmk {

const std::array<GoodsField, 7>& GoodsFields() {
  static const std::array<GoodsField, 7> fields{
      kMarkField, kBarcodeField, kCodeField, kNameField, kPriceField, kDepartmentField, kTaxesField};
  return fields;
}

GoodsRecord SplitGoodsImage(std::string_view image) {
  GoodsRecord record;
  // An image of any other size gives a record with all seven texts empty.
  if (image.size() != kGoodsImageSize) return record;
  for (const auto& field : GoodsFields()) {
    record.*field.text = std::string(image.substr(field.position, field.width));
  }
  return record;
}

}  // namespace lmk
