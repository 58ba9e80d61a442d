/*
 * Turns the words after a subcommand into plain words, valued options and bare flags, and stops at
 * the first fault with a Russian reason left in `error`. ParseToolArguments walks the list once,
 * left to right. AsksForHelp scans on its own, so help is found even on a line that parsing would
 * refuse. UsageError prints the reason through PrintMessage, adds a pointer to --help and returns
 * kUsageError for the caller to pass on.
 */
#include "tool_arguments.h"

#include "terminal_text.h"

namespace lmk::tools {

namespace {

constexpr std::string_view kEndOfOptions = "--";

// Only a leading double dash makes an option, so "-h" or "-x" is a plain word to the parser.
bool IsOption(const std::string& argument) { return argument.starts_with("--"); }

}  // namespace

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
    // Everything after "--" is copied as words without being read, and the "--" itself is dropped:
    // {"--a=1", "--", "--b"} gives the words {"--b"}.
    if (argument == kEndOfOptions) {
      parsed.words.insert(parsed.words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          arguments.end());
      break;
    }
    if (!IsOption(argument)) {
      parsed.words.push_back(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    // Flags are checked first, so a name that stands in both sets is taken as a flag.
    if (knownFlags.contains(name)) {
      if (equals != std::string::npos) error = name + ": значение не принимается";
      else if (!parsed.flags.insert(name).second) error = name + " указан дважды";
      if (!error.empty()) return std::nullopt;
      continue;
    }
    if (!known.contains(name)) {
      error = "неизвестный параметр " + name;
      return std::nullopt;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      error = name + ": не указано значение";
      return std::nullopt;
    }
    // emplace keeps the first value and reports a repeat by returning false.
    if (!parsed.options.emplace(name, value).second) {
      error = name + " указан дважды";
      return std::nullopt;
    }
  }
  return parsed;
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    if (argument == kEndOfOptions) return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

int UsageError(std::string_view program, std::string_view reason) {
  PrintMessage(program, reason);
  std::fprintf(stderr, "Подробнее: %.*s --help\n", static_cast<int>(program.size()), program.data());
  return kUsageError;
}

}  // namespace lmk::tools
