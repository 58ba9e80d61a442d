#pragma once

#include <string>
#include <string_view>

namespace lmk::tools {

// Pieces of lmk's help that every subcommand shares.

// Every line of `lines` after two blanks.
std::string Indented(std::string_view lines);
// --port, --device and --baud.
std::string LineOptionsHelp();
// The password's sources.
std::string PasswordHelp();
// --trace, --json, --quiet; several terminals at once.
std::string OutputOptionsHelp();
// The one table of exit statuses of every subcommand.
std::string ExitStatusHelp();
// "--opt=value", --help anywhere.
std::string ArgumentsHelp();

}  // namespace lmk::tools
