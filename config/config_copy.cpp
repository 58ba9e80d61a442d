#include "config_copy.h"

#include <algorithm>

namespace lmk {

const ConfigGroup* FindConfigGroup(const ConfigCopy& copy, int group) {
  const auto found = std::find_if(copy.groups.begin(), copy.groups.end(),
                                  [group](const ConfigGroup& g) { return g.group == group; });
  return found == copy.groups.end() ? nullptr : &*found;
}

namespace {

std::string_view Unpadded(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool SameCaption(std::string_view caption, std::string_view other) {
  return Unpadded(caption) == Unpadded(other);
}

const ConfigValue* FindConfigValue(const ConfigGroup& group, std::string_view caption) {
  const auto found =
      std::find_if(group.values.begin(), group.values.end(),
                   [caption](const ConfigValue& v) { return SameCaption(v.caption, caption); });
  return found == group.values.end() ? nullptr : &*found;
}

}  // namespace lmk
