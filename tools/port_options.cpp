/*
 * Checks the port, device and speed options and names the places they lead to. A place is either a
 * numbered port with an empty device or a device path with port 0; PlacePath, PlaceTarget,
 * PlaceDevice and PlaceName all branch on that 0. LineChoiceOf reads --port or --device and --baud
 * into a LineChoice, PortList expanding a list such as "1,3,5-8"; PortOptionsOf reads one port and
 * a required --baud. Failure lines join the port code's CP1251 texts, converted to UTF-8, with
 * these names.
 */
#include "port_options.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "baud_rates.h"
#include "cp1251.h"
#include "port.h"
#include "port_devices.h"
#include "port_status.h"
#include "result_messages.h"

namespace lmk::tools {

namespace {

// The whole text must be one decimal int: from_chars refuses leading spaces and '+', "" and "5-"
// give nullopt, and "-3" parses but fails the range checks of the callers.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string PortName(int port) { return "Com " + std::to_string(port); }

// The device behind the port; a link of ports/ also says where it leads.
std::string DeviceText(int port) {
  const PortPlace place{port, {}};
  const std::filesystem::path target = PlaceTarget(place);
  const std::string device = PlacePath(place).string();
  return target.empty() ? device : device + " -> " + target.string();
}

constexpr const char* kPortWanted = "нужен номер порта от 1 до 16 или список, например 1,3,5-8";

}  // namespace

std::optional<PortOptions> PortOptionsOf(const ToolArguments& arguments, std::string& error) {
  // A missing option becomes "" and fails Number, so both options are required here; the port is
  // checked first and only the first problem is reported.
  const auto port = Number(arguments.Option("--port").value_or(""));
  const auto baud = Number(arguments.Option("--baud").value_or(""));
  if (!port || *port < kFirstPort || *port > kLastPort) {
    error = "--port: нужен номер порта от 1 до 16";
  } else if (!baud || std::find(kBaudRates.begin(), kBaudRates.end(), *baud) == kBaudRates.end()) {
    error = "--baud: нужна одна из скоростей " + BaudRateList();
  }
  if (!error.empty()) return std::nullopt;
  return PortOptions{*port, *baud};
}

std::string BaudRateList() {
  std::string list;
  // Each rate in kBaudRates' order, separated by single spaces, for the error messages.
  for (const int rate : kBaudRates) list += (list.empty() ? "" : " ") + std::to_string(rate);
  return list;
}

std::string PortFailureLine(PortFailure failure, int port, int baud) {
  return PortFailureLine(failure, PortPlace{port, {}}, baud);
}

std::filesystem::path PlacePath(const PortPlace& place) {
  return place.port == 0 ? place.device : PortDevice(place.port, {});
}

std::filesystem::path PlaceTarget(const PortPlace& place) {
  std::error_code error;
  const std::filesystem::path path = PlacePath(place);
  // symlink_status does not follow the link; a missing path or any error yields a status that is
  // no symlink, so the result is empty and DeviceText shows the device alone.
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return {};
  const auto target = std::filesystem::read_symlink(path, error);
  // A link that cannot be read also gives an empty path.
  return error ? std::filesystem::path() : target;
}

std::string PlaceDevice(const PortPlace& place) {
  return place.port == 0 ? place.device.string() : DeviceText(place.port);
}

std::string PlaceName(const PortPlace& place) {
  if (place.port == 0) return place.device.string();
  return PortName(place.port) + " (" + DeviceText(place.port) + ")";
}

std::string PortFailureReason(PortFailure failure, int baud) {
  // The status line reads "Com N: reason" for any N.
  const std::string status = Cp1251ToUtf8(PortFailureText(failure, kFirstPort, baud));
  // Strips the "Com 1: " that the port code puts first, so the bare reason can follow any place's
  // name, a device path included.
  const std::string name = PortName(kFirstPort) + ": ";
  return status.starts_with(name) ? status.substr(name.size()) : status;
}

std::string PortFailureLine(PortFailure failure, const PortPlace& place, int baud) {
  const std::string message = Cp1251ToUtf8(PortFailureMessage());
  // No place was chosen, so there is no name to show and the port code's own text follows the
  // message.
  if (failure == PortFailure::kNoPortChosen) {
    return message + ": " + Cp1251ToUtf8(PortFailureText(failure, place.port, baud));
  }
  return message + ": " + PlaceName(place) + ": " + PortFailureReason(failure, baud);
}

// Splits at commas, each item a number or a range "a-b": "1,3,5-8" gives 1, 3, 5, 6, 7, 8 in that
// order. "", "1,,2" and "1," hold an empty item; "3-1" fails first > last; "1,1-2" repeats port 1.
// The checks first >= kFirstPort, last <= kLastPort and first <= last keep every port of a range
// in bounds.
std::optional<std::vector<int>> PortList(const std::string& option, const std::string& text, std::string& error) {
  std::vector<int> ports;
  std::size_t at = 0;
  while (error.empty()) {
    const std::size_t comma = text.find(',', at);
    const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    const std::size_t dash = item.find('-');
    const auto first = Number(item.substr(0, dash));
    const auto last = dash == std::string::npos ? first : Number(item.substr(dash + 1));
    if (!first || !last || *first < kFirstPort || *last > kLastPort || *first > *last) {
      error = option + ": " + (item.empty() ? std::string("пустой элемент списка") : item + ": " + kPortWanted);
      break;
    }
    for (int port = *first; port <= *last && error.empty(); ++port) {
      if (std::find(ports.begin(), ports.end(), port) != ports.end()) {
        error = option + ": порт " + std::to_string(port) + " указан дважды";
      }
      ports.push_back(port);
    }
    // The last item is the one with no comma after it.
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (!error.empty()) return std::nullopt;
  return ports;
}

std::vector<int> ExistingPorts() {
  std::vector<int> ports;
  for (int port = kFirstPort; port <= kLastPort; ++port) {
    std::error_code error;
    // A port whose existence check fails with an error counts as absent.
    if (std::filesystem::exists(PortDevice(port, {}), error)) ports.push_back(port);
  }
  return ports;
}

std::optional<int> BaudOf(const std::string& text, std::string& error) {
  const auto baud = Number(text);
  if (!baud || std::find(kBaudRates.begin(), kBaudRates.end(), *baud) == kBaudRates.end()) {
    error = "--baud: нужна одна из скоростей " + BaudRateList();
    return std::nullopt;
  }
  return baud;
}

// --port and --device exclude each other and one is required; the ports keep the order written, so
// "5,1" gives place 5 before place 1, and a device place has port 0.
std::optional<LineChoice> LineChoiceOf(const ToolArguments& arguments, std::string& error) {
  const auto port = arguments.Option("--port");
  const auto device = arguments.Option("--device");
  LineChoice choice;
  if (port && device) {
    error = "--port и --device вместе не указываются";
  } else if (!port && !device) {
    error = "нужен --port N (или список портов) либо --device PATH";
  } else if (device && device->empty()) {
    error = "--device: не указано устройство";
  } else if (device) {
    choice.places.push_back({0, *device});
  } else if (const auto ports = PortList("--port", *port, error)) {
    for (const int n : *ports) choice.places.push_back({n, {}});
  }
  if (!error.empty()) return std::nullopt;
  // An absent --baud takes kDefaultBaudRate through the same check; a given one must be in
  // kBaudRates.
  const auto baud = BaudOf(arguments.Option("--baud").value_or(std::to_string(kDefaultBaudRate)), error);
  if (!baud) return std::nullopt;
  choice.baud = *baud;
  return choice;
}

}  // namespace lmk::tools
