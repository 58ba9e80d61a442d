#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "journal_options.h"
#include "goods_options.h"
#include "line_options.h"
#include "state.h"

namespace lmk::sim {

// What the command line asks for: serving, or only one of the two answers.
enum class ServerRequest { kServe, kHelp, kVersion };

struct ServerOptions {
  ServerRequest request = ServerRequest::kServe;
  std::filesystem::path folder;
  int port = 1;
  Identity identity;
  JournalOptions journal;
  GoodsOptions goods;
  int variant = 0;  // other contents in every table; 0: factory contents
  int baud = 0;     // the line's rate both ways; 0: unpaced
  int lineBaud = 0;  // the only rate the program is heard at; 0: any
  std::filesystem::path trace;  // the exchange as the terminal sees it; empty: none
};

// Reads the command line (arguments after the program name). Throws std::invalid_argument
// with a message for the user. --help or --version in place of an option stops the reading.
// Only the options ServerHelp() lists are taken.
ServerOptions ParseServerOptions(const std::vector<std::string>& args);

// The exit status of a command line that does not parse, as the other programs use it.
inline constexpr int kServerUsageError = 64;

inline constexpr const char* kServerUsage =
    "Usage: lmk-simulator --folder DIR [OPTION]...\n"
    "  or:  lmk-simulator --help | --version";

// The usage, what the program does, and every option it takes.
std::string ServerHelp();

}  // namespace lmk::sim
