#pragma once

#include <string_view>

namespace lmk {

inline constexpr std::size_t kTovRecordSize = 80;

// How an 80-byte ".tov" record checks out.
enum class TovCheck { kGood, kNoLineEnd, kBadData };

// Line end and field checks of one whole record.
TovCheck CheckTovRecord(std::string_view record);

}  // namespace lmk
