#pragma once

#include <string>
#include <string_view>

#include "cp1251.h"
#include "goods_record.h"

namespace lmk {

// The record closing every load.
inline constexpr auto kEndOfLoadRecord =
    cp1251("4000000000001000000001Наименование001 товара 000000001  полное0000000010030000");

// The working record encoded for command "23", or the message of the first check it fails.
struct EncodedRecord {
  std::string image;    // 78 bytes when `refusal` is empty
  std::string refusal;  // the write check's message
};

EncodedRecord EncodeGoodsRecord(const GoodsRecord& record);

// Every byte of the name (positions 22..61) below 0x21 becomes a space.
void BlankNameControls(std::string& image);

// How a "24" reply's record reads: live, deleted or faulty.
enum class ImageState { kLive, kDeleted, kFaulty };

// Splits a 78-byte image into `record` as the read reply does: a deleted or faulty
// record leaves all seven texts empty; a live one has its name's control bytes blanked.
ImageState DecodeGoodsImage(std::string_view image, GoodsRecord& record);

// True when `text` is not empty and holds only decimal digits.
bool IsDigitRun(std::string_view text);

}  // namespace lmk
