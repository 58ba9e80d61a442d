#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lmk::tools {

// A subcommand line: plain words, "--name value" or "--name=value" options and "--name"
// flags. Words after "--" are plain words whatever they look like.
struct ToolArguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
  std::set<std::string> flags;

  std::optional<std::string> Option(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags.contains(name); }
};

// Takes the arguments after the subcommand. nullopt with `error` set for an option not in
// `known` or `knownFlags`, an option or flag given twice, an option without its value or a
// flag with one.
std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& known,
                                                const std::set<std::string>& knownFlags,
                                                std::string& error);

inline std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& arguments,
                                                       const std::set<std::string>& known,
                                                       std::string& error) {
  return ParseToolArguments(arguments, known, {}, error);
}

// Whether --help (or -h) stands anywhere on the line before a "--".
bool AsksForHelp(const std::vector<std::string>& arguments);

// The exit status of a command line the program cannot take.
inline constexpr int kUsageError = 64;

// Says why the line is refused and where the help is; returns kUsageError.
int UsageError(std::string_view program, std::string_view reason);

}  // namespace lmk::tools
