#include "tool_arguments.h"

namespace lmk::tools {

std::optional<std::string> ToolArguments::Option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& known,
                                                const std::set<std::string>& knownFlags,
                                                std::string& error) {
  ToolArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      parsed.words.push_back(argument);
      continue;
    }
    if (knownFlags.contains(argument)) {
      if (!parsed.flags.insert(argument).second) {
        error = argument + " given twice";
        return std::nullopt;
      }
      continue;
    }
    if (!known.contains(argument)) {
      error = "unknown option " + argument;
      return std::nullopt;
    }
    if (i + 1 == arguments.size()) {
      error = argument + " needs a value";
      return std::nullopt;
    }
    if (!parsed.options.emplace(argument, arguments[++i]).second) {
      error = argument + " given twice";
      return std::nullopt;
    }
  }
  return parsed;
}

}  // namespace lmk::tools
