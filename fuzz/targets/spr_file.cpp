// A ".spr" file of any bytes, checked and loaded; its lines also parsed one by one.
#include "goods_load_check.h"
#include "goods_loader.h"
#include "goods_record.h"
#include "spr_line.h"

using namespace lmk;

namespace {

// A record's image is whole, its barcode, code and price digits.
void RequireNumbersOf(std::string_view image) {
  fuzz::Require(image.size() == kGoodsImageSize);
  for (const auto& field : GoodsFields()) {
    if (field.text == &GoodsRecord::barcode || field.text == &GoodsRecord::code ||
        field.text == &GoodsRecord::price) {
      fuzz::Require(fuzz::AllDigits(image.substr(field.position, field.width)));
    }
  }
}

// On a record line the image is whole; a line never breaks the tax table.
void ParseLines(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  TaxGroupTable taxes;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find("\r\n", at), text.size());
    const std::string_view line = text.substr(at, end - at);
    ParseTaxLine(line, taxes);
    std::string image;
    const int parsed = ParseSprLine(line, taxes, image);
    if (parsed == kSprRecord) RequireNumbersOf(image);
    at = end + 2;
  }
  for (long group = -2; group < 20; ++group) fuzz::Require(taxes.TaxesOf(group).size() == 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ParseLines(std::span(data, size));
  fuzz::LoadAndCheck(LoadSprBytes, "fuzz.spr", std::span(data, size));
  return 0;
}
