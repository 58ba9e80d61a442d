#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lmk {

// One entry of a configuration copy: its caption as the entry list shows it and its value
// as the window shows it (the name chosen in a value list, the text of the edit field).
// Windows-1251, as everything inside the program.
struct ConfigValue {
  std::string caption;
  std::string text;
  bool operator==(const ConfigValue&) const = default;
};

struct ConfigGroup {
  int group = 0;
  std::string name;  // the line of typ_zag
  std::vector<ConfigValue> values;
  bool operator==(const ConfigGroup&) const = default;
};

// A terminal's settings: groups 1 to 9 and 13, with the register model they were read under.
struct ConfigCopy {
  int model = 0;
  std::string date;  // when it was saved, as written in the file
  std::vector<ConfigGroup> groups;
  bool operator==(const ConfigCopy&) const = default;
};

const ConfigGroup* FindConfigGroup(const ConfigCopy& copy, int group);

// The value under `caption`, the blanks around either not counting (SameCaption).
const ConfigValue* FindConfigValue(const ConfigGroup& group, std::string_view caption);

}  // namespace lmk
