/*
 * Converts a goods record to and from its fixed-width image. EncodeGoodsRecord first asks
 * FirstRefusal for the first failing check, then lays out mark, barcode, code, name, price,
 * department and taxes, each at its field width. DecodeGoodsImage splits an image with
 * SplitGoodsImage and keeps the record only when it is live and every field is sound.
 */
#include "goods_image.h"

#include <algorithm>

#include "digits.h"
#include "goods_messages.h"

namespace lmk {

namespace {

bool IsTaxSlot(char c) { return c >= '0' && c <= '4'; }

struct WidthCheck {
  std::string GoodsRecord::*text;
  std::size_t width;
  std::string_view message;
};

// The checks of the write in their order; the digit checks follow the encoding.
const WidthCheck kWidthChecks[] = {
    {&GoodsRecord::mark, goods_width::kMark, goods_text::kWriteMark},
    {&GoodsRecord::barcode, goods_width::kBarcode, goods_text::kWriteBarcode},
    {&GoodsRecord::code, goods_width::kCode, goods_text::kWriteCode},
    {&GoodsRecord::price, goods_width::kPrice, goods_text::kWritePrice},
    {&GoodsRecord::department, goods_width::kDepartment, goods_text::kWriteDepartment},
    {&GoodsRecord::taxes, goods_width::kTaxes, goods_text::kWriteTaxes},
};

// Mark and taxes have no digit check here; FirstRefusal checks the taxes slot by slot instead.
const WidthCheck kDigitChecks[] = {
    {&GoodsRecord::barcode, goods_width::kBarcode, goods_text::kWriteBarcode},
    {&GoodsRecord::code, goods_width::kCode, goods_text::kWriteCode},
    {&GoodsRecord::price, goods_width::kPrice, goods_text::kWritePrice},
    {&GoodsRecord::department, goods_width::kDepartment, goods_text::kWriteDepartment},
};

// Cuts or pads the name to kName characters and turns every byte below 0x21, control bytes
// included, into a space.
std::string Name40(std::string_view name) {
  std::string field(name.substr(0, goods_width::kName));
  field.resize(goods_width::kName, ' ');
  for (char& c : field) {
    if (static_cast<unsigned char>(c) < 0x21) c = ' ';
  }
  return field;
}

// Widths are checked first, so an over-long field gets its message before any digit test; the
// digit tests run on the padded DigitField. The width check already refuses longer taxes, so after
// the size test the taxes are exactly kTaxes characters.
std::string_view FirstRefusal(const GoodsRecord& record) {
  for (const auto& check : kWidthChecks) {
    if ((record.*check.text).size() > check.width) return check.message;
  }
  for (const auto& check : kDigitChecks) {
    if (!IsDigitRun(DigitField(record.*check.text, check.width))) return check.message;
  }
  const auto department = DigitsValue(DigitField(record.department, goods_width::kDepartment));
  if (!department || *department > kLastDepartment) return goods_text::kWriteDepartment;
  if (record.taxes.size() < goods_width::kTaxes || !std::all_of(record.taxes.begin(), record.taxes.end(), IsTaxSlot)) {
    return goods_text::kWriteTaxes;
  }
  return {};
}

}  // namespace

// Empty text is not a run, even though it contains no non-digit.
bool IsDigitRun(std::string_view text) {
  return !text.empty() && AllDigits(text);
}

EncodedRecord EncodeGoodsRecord(const GoodsRecord& record) {
  const std::string_view refusal = FirstRefusal(record);
  if (!refusal.empty()) return {{}, std::string(refusal)};
  std::string image = DigitField(record.mark, goods_width::kMark);
  image += DigitField(record.barcode, goods_width::kBarcode);
  image += DigitField(record.code, goods_width::kCode);
  image += Name40(record.name);
  image += DigitField(record.price, goods_width::kPrice);
  image += DigitField(record.department, goods_width::kDepartment);
  image += DigitField(record.taxes, goods_width::kTaxes);
  return {std::move(image), {}};
}

// The range is clamped to the image's end, so a short image is blanked only as far as it reaches.
void BlankNameControls(std::string& image) {
  const std::size_t end = std::min<std::size_t>(image.size(), kNameField.position + kNameField.width);
  for (std::size_t i = kNameField.position; i < end; ++i) {
    if (static_cast<unsigned char>(image[i]) < 0x21) image[i] = ' ';
  }
}

ImageState DecodeGoodsImage(std::string_view image, GoodsRecord& record) {
  record = SplitGoodsImage(image);
  // Only the mark "7" is live; any other mark gives kDeleted, whatever the other fields hold.
  const bool live = record.mark == "7";
  const auto department = DigitsValue(record.department);
  // Unlike the write, which pads the department, decoding needs the department at exactly its
  // field width.
  const bool sound = live && IsDigitRun(record.barcode) && IsDigitRun(record.code) &&
                     IsDigitRun(record.price) && record.department.size() == goods_width::kDepartment &&
                     department && *department <= kLastDepartment &&
                     record.taxes.size() == goods_width::kTaxes &&
                     std::all_of(record.taxes.begin(), record.taxes.end(), IsTaxSlot);
  // A refused image leaves an empty record, so no half-decoded fields reach the caller.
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
