/*
 * Judges one fixed-size record. It first checks that the record is exactly kTovRecordSize bytes
 * with CR LF right after the goods image, then that the digit fields hold only digits, the
 * department does not exceed kLastDepartment and each tax character is 0 to 4.
 */
#include "tov_record.h"

#include <algorithm>

#include "digits.h"
#include "goods_image.h"
#include "goods_record.h"

namespace lmk {

namespace {

// mark, barcode, code, price, department: decimal digits.
constexpr GoodsField kDigitRuns[] = {kMarkField, kBarcodeField, kCodeField, kPriceField,
                                     kDepartmentField};

}  // namespace

TovCheck CheckTovRecord(std::string_view record) {
  // The size is tested first, so the reads at kGoodsImageSize and the byte after it stay in range;
  // a record with a broken line end reports kNoLineEnd, never kBadData.
  if (record.size() != kTovRecordSize || record[kGoodsImageSize] != '\r' ||
      record[kGoodsImageSize + 1] != '\n') {
    return TovCheck::kNoLineEnd;
  }
  for (const auto& run : kDigitRuns) {
    if (!IsDigitRun(record.substr(run.position, run.width))) return TovCheck::kBadData;
  }
  const auto department = DigitsValue(record.substr(kDepartmentField.position, kDepartmentField.width));
  const auto taxes = record.substr(kTaxesField.position, kTaxesField.width);
  const bool taxesGood =
      std::all_of(taxes.begin(), taxes.end(), [](char c) { return c >= '0' && c <= '4'; });
  if (!department || *department > kLastDepartment || !taxesGood) return TovCheck::kBadData;
  return TovCheck::kGood;
}

}  // namespace lmk
