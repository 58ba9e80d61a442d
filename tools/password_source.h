#pragma once

#include <optional>
#include <string>

#include "tool_arguments.h"

namespace lmk::tools {

// Where the connection password comes from. The first given wins, in this order: --password
// (seen by every user in the process list, kept for the scripts that use it),
// --password-file, the environment variable LMK_PASSWORD, a prompt on the terminal.
enum class PasswordFrom { Option, File, Environment, Prompt };

inline constexpr const char* kPasswordVariable = "LMK_PASSWORD";

struct PasswordSource {
  PasswordFrom from = PasswordFrom::Prompt;
  std::string value;  // the password, or the file's name for File
};

// Chooses among the options "--password" and "--password-file" of `arguments`, the value of
// LMK_PASSWORD (`variable`, nullptr when it is not set) and the prompt when stdin is a
// terminal. nullopt with a usage error when both options are given, or none of the ways, or
// the option's or the variable's value is no password (up to 8 digits).
std::optional<PasswordSource> ChoosePasswordSource(const ToolArguments& arguments,
                                                   const char* variable, bool stdinIsTerminal,
                                                   std::string& error);

// How taking the password ended.
enum class PasswordEnd {
  Taken,
  FileError,    // the file is missing, unreadable, open to others, or holds no password
  Refused,      // the typed text is no password
  Interrupted,  // Ctrl-C at the prompt
  NotTyped,     // Ctrl-D at the prompt
};

struct PasswordTaken {
  PasswordEnd end = PasswordEnd::Taken;
  std::string password;  // the digits, when taken
  std::string message;   // UTF-8, why not
};

// The option's or the variable's password; the first line of the file without its line end
// (refused when the group or others may read or write it); or what is typed on stdin
// without echo after a prompt on stderr. A password is up to 8 digits, as the terminal
// takes it.
PasswordTaken TakePassword(const PasswordSource& source);

}  // namespace lmk::tools
