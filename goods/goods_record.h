#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lmk {

// One goods record as seven separate texts (Windows-1251), in image order. The program
// keeps one of these for its whole life: the working record.
struct GoodsRecord {
  std::string mark;        // 1: '7' live, '4' end of load, else deleted
  std::string barcode;     // 13 digits
  std::string code;        // 8 digits
  std::string name;        // 40 characters
  std::string price;       // 10 digits, kopecks
  std::string department;  // 2 digits, 0..16
  std::string taxes;       // 4 slots of '0'..'4'
};

// The widths of the record's fields in bytes, as the terminal keeps them: every check,
// frame, file and editor field of the goods takes them from here.
namespace goods_width {
inline constexpr std::size_t kMark = 1;
inline constexpr std::size_t kBarcode = 13;
inline constexpr std::size_t kCode = 8;
inline constexpr std::size_t kName = 40;
inline constexpr std::size_t kPrice = 10;
inline constexpr std::size_t kDepartment = 2;
inline constexpr std::size_t kTaxes = 4;
// A slot's number in a request: slots 1..999999.
inline constexpr std::size_t kSlot = 6;
}  // namespace goods_width

// The highest department a record may name.
inline constexpr int kLastDepartment = 16;

// Position and width of a field in the 78-byte image.
struct GoodsField {
  std::string GoodsRecord::*text;
  std::size_t position;
  std::size_t width;
};

inline constexpr GoodsField kMarkField{&GoodsRecord::mark, 0, goods_width::kMark};
inline constexpr GoodsField kBarcodeField{&GoodsRecord::barcode, kMarkField.position + kMarkField.width,
                                          goods_width::kBarcode};
inline constexpr GoodsField kCodeField{&GoodsRecord::code, kBarcodeField.position + kBarcodeField.width,
                                       goods_width::kCode};
inline constexpr GoodsField kNameField{&GoodsRecord::name, kCodeField.position + kCodeField.width,
                                       goods_width::kName};
inline constexpr GoodsField kPriceField{&GoodsRecord::price, kNameField.position + kNameField.width,
                                        goods_width::kPrice};
inline constexpr GoodsField kDepartmentField{&GoodsRecord::department,
                                             kPriceField.position + kPriceField.width,
                                             goods_width::kDepartment};
inline constexpr GoodsField kTaxesField{&GoodsRecord::taxes,
                                        kDepartmentField.position + kDepartmentField.width,
                                        goods_width::kTaxes};

inline constexpr std::size_t kGoodsImageSize = kTaxesField.position + kTaxesField.width;
static_assert(kGoodsImageSize == 78);

// The image's fields in order.
const std::array<GoodsField, 7>& GoodsFields();

// Splits an image of exactly 78 bytes into the seven texts.
GoodsRecord SplitGoodsImage(std::string_view image);

}  // namespace lmk
