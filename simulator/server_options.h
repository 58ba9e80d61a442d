#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state.h"

namespace lmk::sim {

struct ServerOptions {
  std::filesystem::path folder;
  int port = 1;
  Identity identity;
  int variant = 0;  // other contents in every table; 0: factory contents
};

// Reads the command line (arguments after the program name). Throws std::invalid_argument
// with a message for the user.
ServerOptions ParseServerOptions(const std::vector<std::string>& args);

inline constexpr const char* kServerUsage =
    "usage: lmk-simulator --folder DIR [--port 1..16] [--password DIGITS] [--model 0..999]\n"
    "                     [--name NAME] [--mode 0..999] [--variant 0..99]";

}  // namespace lmk::sim
