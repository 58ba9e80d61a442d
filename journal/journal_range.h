#pragma once

#include <optional>
#include <string_view>

namespace lmk {

struct RecordRange {
  int first = 0;
  int last = 0;
};

// "N-M": 1 to 6 digits each, N at least 1, M at least N; nothing else in the text.
std::optional<RecordRange> ParseRecordRange(std::string_view text);

// 1 to 5 digits with a value of at least 1.
std::optional<int> ParseReceiptNumber(std::string_view text);

}  // namespace lmk
