#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lmk {

// A Windows-1251 value as a copy file holds it: UTF-8 between double quotes, with \" and
// \\ for the quote and the backslash, and \xNN (two hex digits) for every byte a reader
// could not see or that has no character: the controls, DEL, 0x98, the no-break blank and
// the soft hyphen. Blanks at both ends stay inside the quotes.
std::string QuotedValue(std::string_view cp1251Value);

// The value back from its quoted form; nullopt with `error` (Windows-1251) set when it is
// not one.
std::optional<std::string> UnquotedValue(std::string_view quoted, std::string& error);

}  // namespace lmk
