/*
 * Converts text between UTF-8 and Windows-1251 at run time, a code point at a time through
 * NextUtf8 and the code page's mapping, and renders paths for display.
 */
#include "cp1251.h"

namespace lmk {

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto cp = NextUtf8(utf8, i);
    // A malformed sequence or an unmappable character rejects the whole string rather than
    // dropping part of it.
    if (!cp) return std::nullopt;
    const auto byte = UnicodeToCp1251(*cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string ShownFilePath(const std::filesystem::path& path) {
  const std::string utf8 = path.string();
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const auto cp = NextUtf8(utf8, i);
    const auto byte = cp ? UnicodeToCp1251(*cp) : std::nullopt;
    shown.push_back(byte ? static_cast<char>(*byte) : '?');
    // A failed decode may have moved i past several bytes; restarting just after the lead gives
    // each stray byte its own '?'.
    if (!cp) i = start + 1;
  }
  return shown;
}

}  // namespace lmk
