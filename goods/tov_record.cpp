#include "tov_record.h"

#include <algorithm>

#include "digits.h"
#include "goods_image.h"

namespace lmk {

namespace {

struct DigitRun {
  std::size_t position;
  std::size_t width;
};

// mark, barcode, code, price, department: decimal digits.
constexpr DigitRun kDigitRuns[] = {{0, 1}, {1, 13}, {14, 8}, {62, 10}, {72, 2}};

}  // namespace

TovCheck CheckTovRecord(std::string_view record) {
  if (record.size() != kTovRecordSize || record[78] != '\r' || record[79] != '\n') {
    return TovCheck::kNoLineEnd;
  }
  for (const auto& run : kDigitRuns) {
    if (!IsDigitRun(record.substr(run.position, run.width))) return TovCheck::kBadData;
  }
  const auto department = DigitsValue(record.substr(72, 2));
  const auto taxes = record.substr(74, 4);
  const bool taxesGood =
      std::all_of(taxes.begin(), taxes.end(), [](char c) { return c >= '0' && c <= '4'; });
  if (!department || *department > 16 || !taxesGood) return TovCheck::kBadData;
  return TovCheck::kGood;
}

}  // namespace lmk
