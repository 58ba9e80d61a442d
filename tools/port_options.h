#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

// Where one terminal is: Com 1..16 (its entry of ports/ in the current folder, else the
// built-in device), or a device named on the command line.
struct PortPlace {
  int port = 0;                  // 0 for a device
  std::filesystem::path device;  // only for a device
};

// "Com 3 (ports/com3 -> /dev/pts/4)", "Com 5 (/dev/ttyUSB0)", or the device's path.
std::string PlaceName(const PortPlace& place);
// The device behind the place, as PlaceName shows it in brackets (a link of ports/ with
// where it leads).
std::string PlaceDevice(const PortPlace& place);
// The device's path: the entry of ports/, the built-in device or the device named.
std::filesystem::path PlacePath(const PortPlace& place);
// Where the entry of ports/ leads; empty when the place is no link.
std::filesystem::path PlaceTarget(const PortPlace& place);
// The place's failure to open as PortFailureLine words it, for a device too.
std::string PortFailureLine(PortFailure failure, const PortPlace& place, int baud);
// The reason alone, as the window's status line gives it ("нет такого устройства").
std::string PortFailureReason(PortFailure failure, int baud);

// "1,3,5-8": ports 1..16, each once, in the order given; nullopt with a usage error that
// names `option`.
std::optional<std::vector<int>> PortList(const std::string& option, const std::string& text, std::string& error);

// Every port whose device is there now: its entry of ports/ (which leads somewhere), else
// its built-in device.
std::vector<int> ExistingPorts();

// The lines of a command that works on terminals: --port N or --port LIST, or --device
// PATH, at --baud B (9600 when not given).
inline const std::set<std::string> kLineOptionNames = {"--port", "--device", "--baud"};

struct LineChoice {
  std::vector<PortPlace> places;
  int baud = 0;
};

// nullopt with a usage error when the port or the rate is wrong, both --port and --device
// are given, or neither.
std::optional<LineChoice> LineChoiceOf(const ToolArguments& arguments, std::string& error);

// A rate of the baud list; nullopt with a usage error naming the list.
std::optional<int> BaudOf(const std::string& text, std::string& error);

}  // namespace lmk::tools
