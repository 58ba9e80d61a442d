#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lmk::tools {

// A subcommand line: plain words, "--name value" options and "--name" flags.
struct ToolArguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
  std::set<std::string> flags;

  std::optional<std::string> Option(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags.contains(name); }
};

// Takes the arguments after the subcommand. nullopt with `error` set for an option not in
// `known` or `knownFlags`, an option or flag given twice, or an option without its value.
std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& known,
                                                const std::set<std::string>& knownFlags,
                                                std::string& error);

inline std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                       const std::set<std::string>& known,
                                                       std::string& error) {
  return ParseToolArguments(arguments, known, {}, error);
}

}  // namespace lmk::tools
