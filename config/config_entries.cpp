/*
 * Group 15's entries are built once, on the first call, and handed out by reference, each caption
 * paired with the operation it starts.
 */
#include "config_entries.h"

#include "cp1251.h"

namespace lmk {

const std::vector<ConfigCopyEntry>& ConfigCopyEntries() {
  static const std::vector<ConfigCopyEntry> entries = {
      {cp1251("1.Сохранить настройки в файл"), ConfigOperation::Save},
      {cp1251("2.Сравнить с файлом"), ConfigOperation::Compare},
      {cp1251("3.Восстановить из файла"), ConfigOperation::Restore},
  };
  return entries;
}

}  // namespace lmk
