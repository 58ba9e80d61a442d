/*
 * Turns the words after a terminal-talking subcommand's name into a PortCommand. ParseCommon
 * parses them against the shared port options and flags joined with the command's own, and reads
 * --trace, --quiet and --json from the result. ParsePortCommand then requires a port or device
 * choice before choosing the password, so a missing --port is reported ahead of a missing
 * password; ParseCommandOptions leaves the places to its caller and may go without a password.
 * TakePassword, called later, turns the chosen source into the password or into an exit status
 * after saying why.
 */
#include "port_command.h"

#include <unistd.h>

#include <cstdlib>

#include "exit_status.h"
#include "result_messages.h"
#include "terminal_text.h"

namespace lmk::tools {

namespace {

// `a` is taken by value, so the shared option sets are never changed.
std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

std::optional<PortCommand> ParseCommon(const std::vector<std::string>& arguments,
                                       const std::set<std::string>& options, const std::set<std::string>& flags,
                                       std::string& error) {
  auto parsed = ParseToolArguments(arguments, Joined(kPortCommandOptions, options),
                                   Joined(kPortCommandFlags, flags), error);
  if (!parsed) return std::nullopt;
  PortCommand command;
  const auto trace = parsed->Option("--trace");
  // "--trace" given with an empty value is refused here rather than left to fail when the file is
  // opened.
  if (trace && trace->empty()) {
    error = "--trace: не указан файл";
    return std::nullopt;
  }
  if (trace) command.run.trace = *trace;
  command.quiet = parsed->Flag("--quiet");
  command.run.json = parsed->Flag("--json");
  // Moved in last, after its values were read, so callers still find their own options through
  // command.arguments.
  command.arguments = std::move(*parsed);
  return command;
}

bool ChoosePassword(PortCommand& command, PasswordNeed need, std::string& error) {
  const char* variable = std::getenv(kPasswordVariable);
  const bool terminal = isatty(STDIN_FILENO) == 1;
  const ToolArguments& arguments = command.arguments;
  // Only for an optional password, and only when no way is given and stdin is no terminal: the
  // source becomes Option with no value, which TakePassword returns as taken; with a terminal the
  // operator is still asked.
  if (need == PasswordNeed::kOptional && !terminal && variable == nullptr && !arguments.Option("--password") &&
      !arguments.Option("--password-file")) {
    command.password = {PasswordFrom::Option, {}};
    return true;
  }
  const auto password = ChoosePasswordSource(arguments, variable, terminal, error);
  if (password) command.password = *password;
  return password.has_value();
}

}  // namespace

std::optional<PortCommand> ParseCommandOptions(const std::vector<std::string>& arguments,
                                               const std::set<std::string>& options,
                                               const std::set<std::string>& flags, PasswordNeed need,
                                               std::string& error) {
  auto command = ParseCommon(arguments, options, flags, error);
  if (!command || !ChoosePassword(*command, need, error)) return std::nullopt;
  return command;
}

std::optional<PortCommand> ParsePortCommand(const std::vector<std::string>& arguments,
                                            const std::set<std::string>& options,
                                            const std::set<std::string>& flags, std::string& error) {
  auto command = ParseCommon(arguments, options, flags, error);
  if (!command) return std::nullopt;
  const auto line = LineChoiceOf(command->arguments, error);
  if (!line) return std::nullopt;
  command->line = *line;
  // Chosen after the line, so a bad --port or --baud is reported before any password problem.
  if (!ChoosePassword(*command, PasswordNeed::kRequired, error)) return std::nullopt;
  return command;
}

std::variant<std::string, int> TakePassword(const PasswordSource& source, ToolOutput& output,
                                            const std::string& usageProgram) {
  // Calls the overload in password_source.h, which reports without printing; this one does the
  // telling.
  const PasswordTaken taken = TakePassword(source);
  switch (taken.end) {
    case PasswordEnd::Taken: return taken.password;
    // FileError and NotTyped say their own message, Refused becomes a usage error under
    // usageProgram's name, and Interrupted, whose message is empty, says the shared aborted text
    // instead.
    case PasswordEnd::FileError: output.Say(taken.message); return kExitFileError;
    case PasswordEnd::Refused: return UsageError(usageProgram, taken.message);
    case PasswordEnd::Interrupted: output.Say(TerminalText(*ResultMessage(kAborted))); return kExitInterrupted;
    case PasswordEnd::NotTyped: output.Say(taken.message); return kExitDeclined;
  }
  // Reached only for a value outside the enum.
  return kExitDeclined;
}

}  // namespace lmk::tools
