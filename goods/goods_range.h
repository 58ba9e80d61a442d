#pragma once

#include <optional>
#include <string_view>

namespace lmk {

struct GoodsRange {
  unsigned first;
  unsigned last;
};

// "first-last": 1 to 6 digits, '-', 1 to 6 digits, nothing else; 1 <= first <= last.
std::optional<GoodsRange> ParseGoodsRange(std::string_view text);

}  // namespace lmk
