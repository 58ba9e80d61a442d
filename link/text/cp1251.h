#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lmk {

// Unicode code point of a Windows-1251 byte. The one unassigned byte, 0x98, stands for the
// control character U+0098, as Windows maps it, so that every byte survives a round trip
// through the window.
constexpr char32_t kCp1251High[128] = {
    0x402, 0x403, 0x201a, 0x453, 0x201e, 0x2026, 0x2020, 0x2021, 0x20ac, 0x2030, 0x409, 0x2039,
    0x40a, 0x40c, 0x40b, 0x40f, 0x452, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x98,  0x2122, 0x459, 0x203a, 0x45a, 0x45c, 0x45b, 0x45f, 0xa0, 0x40e, 0x45e, 0x408,
    0xa4,  0x490, 0xa6,  0xa7,  0x401, 0xa9,  0x404, 0xab,  0xac,  0xad,  0xae,  0x407,
    0xb0,  0xb1,  0x406, 0x456, 0x491, 0xb5,  0xb6,  0xb7,  0x451, 0x2116, 0x454, 0xbb,
    0x458, 0x405, 0x455, 0x457};  // 0xC0..0xFF follow the Cyrillic block and are computed

constexpr char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return char32_t{0x410} + (byte - 0xC0);
  return kCp1251High[byte - 0x80];
}

constexpr std::optional<unsigned char> UnicodeToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  if (cp >= 0x410 && cp <= 0x44F) return static_cast<unsigned char>(0xC0 + (cp - 0x410));
  for (unsigned i = 0; i < 64; ++i) {
    if (kCp1251High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence at text[i], advancing i; nullopt on a malformed sequence.
constexpr std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return std::nullopt;
  char32_t cp = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    const auto cont = static_cast<unsigned char>(text[i++]);
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (cont & 0x3F);
  }
  return cp;
}

// A literal turned into Windows-1251 bytes at compile time.
template <std::size_t N>
struct Cp1251Text {
  std::array<char, N> bytes{};
  std::size_t size = 0;

  constexpr std::string_view view() const { return {bytes.data(), size}; }
  std::string str() const { return std::string(view()); }
  operator std::string() const { return str(); }
  constexpr operator std::string_view() const { return view(); }

  friend constexpr bool operator==(const Cp1251Text& a, std::string_view b) {
    return a.view() == b;
  }
  friend std::string operator+(const Cp1251Text& a, std::string_view b) {
    return a.str().append(b);
  }
  friend std::string operator+(std::string a, const Cp1251Text& b) { return a.append(b.view()); }
};

// Usage: cp1251("Успешно выполнено"). A character outside the code page fails the build.
template <std::size_t N>
consteval Cp1251Text<N> cp1251(const char (&utf8)[N]) {
  Cp1251Text<N> out;
  const std::string_view text(utf8, N - 1);
  std::size_t i = 0;
  while (i < text.size()) {
    const auto cp = NextUtf8(text, i);
    if (!cp) throw "malformed UTF-8 in a cp1251 literal";
    const auto byte = UnicodeToCp1251(*cp);
    if (!byte) throw "character outside Windows-1251 in a cp1251 literal";
    out.bytes[out.size++] = static_cast<char>(*byte);
  }
  return out;
}

// Run-time conversions for the edges (window, command line): nullopt when a character
// has no Windows-1251 byte or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251Text);

// A path as messages and labels show it: Windows-1251, '?' for a character that has no byte
// there and for each stray byte. Never used to open the file.
std::string ShownFilePath(const std::filesystem::path& path);

}  // namespace lmk
