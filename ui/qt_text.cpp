/*
 * Converts between the core's Windows-1251 byte strings and QString one character at a time
 * through the cp1251 tables. MessageText also turns carriage returns into line breaks.
 */
#include "qt_text.h"

#include "cp1251.h"

namespace lmk::ui {

QString FromCp1251(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (const char c : text) {
    points.push_back(Cp1251ToUnicode(static_cast<unsigned char>(c)));
  }
  return QString::fromStdU32String(points);
}

// Returns nullopt at the first character that has no byte, so a partly converted string is never
// returned.
std::optional<std::string> ToCp1251(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t cp : text.toStdU32String()) {
    const auto byte = UnicodeToCp1251(cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

QString MessageText(std::string_view text) {
  QString shown = FromCp1251(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace lmk::ui
