/*
 * Looks up a group of a copy by number and a value of a group by caption, each returning a pointer
 * into the copy, or null when nothing matches.
 */
#include "config_copy.h"

#include <algorithm>

#include "table_entries.h"

namespace lmk {

// The first match wins; the pointer holds only while copy.groups is neither changed nor destroyed.
const ConfigGroup* FindConfigGroup(const ConfigCopy& copy, int group) {
  const auto found = std::find_if(copy.groups.begin(), copy.groups.end(),
                                  [group](const ConfigGroup& g) { return g.group == group; });
  return found == copy.groups.end() ? nullptr : &*found;
}

const ConfigValue* FindConfigValue(const ConfigGroup& group, std::string_view caption) {
  const auto found =
      std::find_if(group.values.begin(), group.values.end(),
                   [caption](const ConfigValue& v) { return SameCaption(v.caption, caption); });
  return found == group.values.end() ? nullptr : &*found;
}

}  // namespace lmk
