#include "goods_image.h"

#include <algorithm>

#include "digits.h"
#include "goods_messages.h"

namespace lmk {

namespace {

constexpr std::size_t kNameWidth = 40;
constexpr int kLastDepartment = 16;

bool IsTaxSlot(char c) { return c >= '0' && c <= '4'; }

struct WidthCheck {
  std::string GoodsRecord::*text;
  std::size_t width;
  std::string_view message;
};

// The checks of the write in their order; the digit checks follow the encoding.
const WidthCheck kWidthChecks[] = {
    {&GoodsRecord::mark, 1, goods_text::kWriteMark},
    {&GoodsRecord::barcode, 13, goods_text::kWriteBarcode},
    {&GoodsRecord::code, 8, goods_text::kWriteCode},
    {&GoodsRecord::price, 10, goods_text::kWritePrice},
    {&GoodsRecord::department, 2, goods_text::kWriteDepartment},
    {&GoodsRecord::taxes, 4, goods_text::kWriteTaxes},
};

const WidthCheck kDigitChecks[] = {
    {&GoodsRecord::barcode, 13, goods_text::kWriteBarcode},
    {&GoodsRecord::code, 8, goods_text::kWriteCode},
    {&GoodsRecord::price, 10, goods_text::kWritePrice},
    {&GoodsRecord::department, 2, goods_text::kWriteDepartment},
};

std::string Name40(std::string_view name) {
  std::string field(name.substr(0, kNameWidth));
  field.resize(kNameWidth, ' ');
  for (char& c : field) {
    if (static_cast<unsigned char>(c) < 0x21) c = ' ';
  }
  return field;
}

std::string_view FirstRefusal(const GoodsRecord& record) {
  for (const auto& check : kWidthChecks) {
    if ((record.*check.text).size() > check.width) return check.message;
  }
  for (const auto& check : kDigitChecks) {
    if (!IsDigitRun(DigitField(record.*check.text, check.width))) return check.message;
  }
  const auto department = DigitsValue(DigitField(record.department, 2));
  if (!department || *department > kLastDepartment) return goods_text::kWriteDepartment;
  if (record.taxes.size() < 4 || !std::all_of(record.taxes.begin(), record.taxes.end(), IsTaxSlot)) {
    return goods_text::kWriteTaxes;
  }
  return {};
}

}  // namespace

bool IsDigitRun(std::string_view text) {
  return !text.empty() && AllDigits(text);
}

EncodedRecord EncodeGoodsRecord(const GoodsRecord& record) {
  const std::string_view refusal = FirstRefusal(record);
  if (!refusal.empty()) return {{}, std::string(refusal)};
  std::string image = DigitField(record.mark, 1);
  image += DigitField(record.barcode, 13);
  image += DigitField(record.code, 8);
  image += Name40(record.name);
  image += DigitField(record.price, 10);
  image += DigitField(record.department, 2);
  image += DigitField(record.taxes, 4);
  return {std::move(image), {}};
}

void BlankNameControls(std::string& image) {
  const std::size_t end = std::min<std::size_t>(image.size(), 22 + kNameWidth);
  for (std::size_t i = 22; i < end; ++i) {
    if (static_cast<unsigned char>(image[i]) < 0x21) image[i] = ' ';
  }
}

ImageState DecodeGoodsImage(std::string_view image, GoodsRecord& record) {
  record = SplitGoodsImage(image);
  const bool live = record.mark == "7";
  const auto department = DigitsValue(record.department);
  const bool sound = live && IsDigitRun(record.barcode) && IsDigitRun(record.code) &&
                     IsDigitRun(record.price) && record.department.size() == 2 && department &&
                     *department <= kLastDepartment && record.taxes.size() == 4 &&
                     std::all_of(record.taxes.begin(), record.taxes.end(), IsTaxSlot);
  if (!sound) {
    record = GoodsRecord{};
    return live ? ImageState::kFaulty : ImageState::kDeleted;
  }
  for (char& c : record.name) {
    if (static_cast<unsigned char>(c) < 0x21) c = ' ';
  }
  return ImageState::kLive;
}

}  // namespace lmk
