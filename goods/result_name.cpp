#include <string>
#include <vector>

#include "cp1251.h"
#include "goods_unloader.h"

namespace lmk {

namespace {

constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestBase = 28;
constexpr std::size_t kShortestBareBase = 4;

// The name as characters (code points); a stray byte counts as one character.
std::u32string Characters(std::string_view utf8) {
  std::u32string chars;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const auto cp = NextUtf8(utf8, i);
    if (!cp) i = start + 1;
    chars.push_back(cp ? *cp : U'?');
  }
  return chars;
}

}  // namespace

ResultName CheckResultName(std::string_view fullName) {
  const std::u32string name = Characters(fullName);
  const std::size_t n = name.size();
  if (n == 0 || n > kLongestName) return kNameInvalid;
  const std::size_t slash = name.rfind(U'/');
  // Directly in "/" or with no folder at all: refused.
  if (slash == std::u32string::npos || slash == 0) return kNameInvalid;
  const std::size_t dot = name.rfind(U'.');
  const bool hasExtension = dot != std::u32string::npos && dot > slash && n - dot <= 4;
  if (hasExtension) return dot - slash - 1 <= kLongestBase ? kNameWithExtension : kNameInvalid;
  const std::size_t base = n - slash - 1;
  return base >= kShortestBareBase && base <= kLongestBase ? kNameWithoutExtension : kNameInvalid;
}

}  // namespace lmk
