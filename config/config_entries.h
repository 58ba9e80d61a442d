#pragma once

#include <string>
#include <vector>

namespace lmk {

// What an entry of group "15.Копия настроек" does.
enum class ConfigOperation { Save, Compare, Restore };

// One entry of group 15 as the window offers it: each runs with "Выполнить", takes no value
// in Edit1 and asks for its file.
struct ConfigCopyEntry {
  std::string caption;  // as the entry list shows it, Windows-1251
  ConfigOperation operation;
};

// The entries of group 15 in list order.
const std::vector<ConfigCopyEntry>& ConfigCopyEntries();

}  // namespace lmk
