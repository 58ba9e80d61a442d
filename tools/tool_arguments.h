#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lmk::tools {

// A subcommand line: plain words and "--name value" options.
struct ToolArguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  std::optional<std::string> Option(const std::string& name) const;
};

// Takes the arguments after the subcommand. nullopt with `error` set for an option not in
// `known`, an option given twice or without its value.
std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& known,
                                                std::string& error);

}  // namespace lmk::tools
