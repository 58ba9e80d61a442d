#include "journal_texts.h"

namespace lmk {

std::string ShownPath(const std::filesystem::path& path) {
  const std::string utf8 = path.string();
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const auto cp = NextUtf8(utf8, i);
    const auto byte = cp ? UnicodeToCp1251(*cp) : std::nullopt;
    shown.push_back(byte ? static_cast<char>(*byte) : '?');
    if (!cp) i = start + 1;  // one '?' per stray byte
  }
  return shown;
}

}  // namespace lmk
