#pragma once

#include <string>
#include <vector>

namespace lmk::tools {

// The settings copy of group 15 from a shell, as lmk-config and lmk config run it.
struct ConfigCommandNames {
  std::string usage;     // in usage errors and "Подробнее: ... --help": "lmk-config", "lmk config"
  std::string messages;  // before every other message: "lmk-config", "lmk"
};

// `arguments` start with save, compare or restore. A port list (1,3,5-8) is taken only when
// `portLists`: each terminal then runs on a thread of its own, its messages and differences
// after its port's name, and the exit status is 0 only when each succeeded (otherwise the
// highest of theirs; 5 after Ctrl-C).
int RunConfigCommand(const ConfigCommandNames& names, const std::vector<std::string>& arguments,
                     bool portLists);

}  // namespace lmk::tools
