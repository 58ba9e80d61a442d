#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace lmk::ui {

// Windows-1251 bytes of the core shown in a widget.
QString FromCp1251(std::string_view text);
// A widget's text for the core; nullopt when a character has no Windows-1251 byte.
std::optional<std::string> ToCp1251(const QString& text);
// A message of the core for a message box: "\r" breaks the line.
QString MessageText(std::string_view text);

}  // namespace lmk::ui
