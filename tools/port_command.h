#pragma once

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "password_source.h"
#include "port_options.h"
#include "terminal_runner.h"
#include "tool_arguments.h"
#include "tool_output.h"

namespace lmk::tools {

// The options every command that talks to terminals takes: where (--port, --device,
// --baud), the password's sources, --trace FILE, --json, --quiet.
inline const std::set<std::string> kPortCommandOptions = {"--port", "--device", "--baud", "--password",
                                                          "--password-file", "--trace"};
inline const std::set<std::string> kPortCommandFlags = {"--json", "--quiet"};

struct PortCommand {
  ToolArguments arguments;  // the whole line, the command's own options too
  LineChoice line;
  PasswordSource password;
  RunOptions run;
  bool quiet = false;
};

// Whether a command can do without the password: a search finds a terminal by its refusal too.
enum class PasswordNeed { kRequired, kOptional };

// Reads the line after the command's name; `options` and `flags` are the command's own.
// nullopt with a usage error.
std::optional<PortCommand> ParsePortCommand(const std::vector<std::string>& arguments,
                                            const std::set<std::string>& options,
                                            const std::set<std::string>& flags, std::string& error);

// The command's line as ParsePortCommand reads it, but without the port options: the
// caller finds its places itself. An optional password is empty when none of its ways is
// given and there is no terminal to ask on.
std::optional<PortCommand> ParseCommandOptions(const std::vector<std::string>& arguments,
                                               const std::set<std::string>& options,
                                               const std::set<std::string>& flags, PasswordNeed need,
                                               std::string& error);

// The password from its source; or the exit status that says why there is none, told
// (3 the file, 4 nothing typed, 5 Ctrl-C, 64 what was typed is no password).
std::variant<std::string, int> TakePassword(const PasswordSource& source, ToolOutput& output,
                                            const std::string& usageProgram);

}  // namespace lmk::tools
