/*
 * Converts a Windows-1251 value to the quoted UTF-8 form of a copy file and back. QuotedValue
 * escapes the quote and the backslash, writes hex escapes for the bytes NeedsHex picks, and
 * converts all other bytes with Cp1251ToUtf8. UnquotedValue strips the outer quotes and walks the
 * inside. It calls Escape at each backslash and Character at each UTF-8 character. Both advance
 * the shared index and end the parse at the first error.
 */
#include "value_escape.h"

#include "cp1251.h"

namespace lmk {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool NeedsHex(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0x98 || byte == 0xA0 || byte == 0xAD;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One escape after the backslash at text[i]; moves i past it.
std::optional<char> Escape(std::string_view text, std::size_t& i, std::string& error) {
  if (i + 1 >= text.size()) {
    error = cp1251("обратная косая черта в конце значения");
    return std::nullopt;
  }
  const char kind = text[i + 1];
  if (kind == '"' || kind == '\\') {
    i += 2;
    return kind;
  }
  // Needs two characters after the x, so "\x4" at the end fails as unknown. Example: \x1F gives
  // 1*16+15 = 31.
  if (kind == 'x' && i + 3 < text.size()) {
    const int high = HexDigit(text[i + 2]);
    const int low = HexDigit(text[i + 3]);
    if (high >= 0 && low >= 0) {
      i += 4;
      return static_cast<char>(high * 16 + low);
    }
  }
  error = cp1251("неизвестная последовательность после \\");
  return std::nullopt;
}

// One UTF-8 character at text[i] as its Windows-1251 byte; moves i past it.
std::optional<char> Character(std::string_view text, std::size_t& i, std::string& error) {
  const auto cp = NextUtf8(text, i);
  if (!cp) {
    error = cp1251("неверная последовательность UTF-8");
    return std::nullopt;
  }
  const auto byte = UnicodeToCp1251(*cp);
  // Code points below 0x20 are refused even if they map, so controls can only arrive as \x
  // escapes.
  if (!byte || *cp < 0x20) {
    error = cp1251("символ вне кодировки Windows-1251");
    return std::nullopt;
  }
  return static_cast<char>(*byte);
}

}  // namespace

std::string QuotedValue(std::string_view cp1251Value) {
  std::string quoted = "\"";
  for (const char c : cp1251Value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (NeedsHex(byte)) {
      quoted += "\\x";
      // Example: byte 0x0A has high nibble 0 and low nibble 10, giving \x0A.
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0x0F];
    } else {
      quoted += Cp1251ToUtf8(std::string_view(&c, 1));
    }
  }
  return quoted + "\"";
}

std::optional<std::string> UnquotedValue(std::string_view quoted, std::string& error) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
    error = cp1251("значение не заключено в кавычки");
    return std::nullopt;
  }
  const std::string_view text = quoted.substr(1, quoted.size() - 2);
  std::string value;
  for (std::size_t i = 0; i < text.size();) {
    std::optional<char> byte;
    // A bare quote inside is refused, since only the final quote closes the value; "a"b" fails
    // here.
    if (text[i] == '"') {
      error = cp1251("кавычка внутри значения без \\");
      return std::nullopt;
    }
    byte = text[i] == '\\' ? Escape(text, i, error) : Character(text, i, error);
    if (!byte) return std::nullopt;
    value += *byte;
  }
  return value;
}

}  // namespace lmk
