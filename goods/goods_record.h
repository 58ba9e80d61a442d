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

// Position and width of a field in the 78-byte image.
struct GoodsField {
  std::string GoodsRecord::*text;
  std::size_t position;
  std::size_t width;
};

inline constexpr std::size_t kGoodsImageSize = 78;

// The image's fields in order.
const std::array<GoodsField, 7>& GoodsFields();

// Splits an image of exactly 78 bytes into the seven texts.
GoodsRecord SplitGoodsImage(std::string_view image);

}  // namespace lmk
