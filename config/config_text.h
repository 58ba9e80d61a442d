#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config_copy.h"

namespace lmk {

// The copy file: UTF-8 text, lines ending in CR LF.
//
//   # Копия настроек ЛМК
//   # Файл содержит пароли ЛМК (группа 7): ...     (only when group 7 is in it)
//   Модель ФР = 250
//   Дата = 16.12.2026 13:05
//
//   [1.Реквизиты операторов]
//   1.Кассир 1 = "Кассир 1"
//
// A heading per group, then one line per entry: the caption, " = ", the quoted value
// (value_escape.h). When read, empty lines and lines beginning with "#" are left out,
// blanks around a line, a caption and the "=" do not count, and a UTF-8 byte-order mark
// at the start is passed over.
std::string ConfigFileText(const ConfigCopy& copy);

// A file that does not parse names its line (from 1; 0 for a file without any line) and
// what is wrong, in Windows-1251.
struct ConfigParse {
  std::optional<ConfigCopy> copy;
  int line = 0;
  std::string error;
};

ConfigParse ParseConfigText(std::string_view text);

}  // namespace lmk
