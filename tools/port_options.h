#pragma once

#include <optional>
#include <set>
#include <string>

#include "port_failure.h"
#include "tool_arguments.h"

namespace lmk::tools {

// The options that name a terminal's line: the port, its rate and the password's sources
// (password_source.h).
inline const std::set<std::string> kPortOptionNames = {"--port", "--baud", "--password",
                                                       "--password-file"};

struct PortOptions {
  int port = 0;  // Com 1..16
  int baud = 0;  // one of the baud list
};

// --port and --baud; nullopt with a usage error when either is missing or wrong.
std::optional<PortOptions> PortOptionsOf(const ToolArguments& arguments, std::string& error);

// The rates of the one baud list, as the help and the errors name them.
std::string BaudRateList();

// "Ошибка инициализации порта: Com 3 (/dev/ttyS2): нет такого устройства": the window's
// message, the port and its device in the current folder, and the window's status-line
// reason. UTF-8.
std::string PortFailureLine(PortFailure failure, int port, int baud);

}  // namespace lmk::tools
