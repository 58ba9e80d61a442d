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

std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The device behind the port; a link of ports/ also says where it leads.
std::string DeviceText(int port) {
  const std::filesystem::path device = PortDevice(port, {});
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(device, error))) {
    return device.string();
  }
  const auto target = std::filesystem::read_symlink(device, error);
  return error ? device.string() : device.string() + " -> " + target.string();
}

}  // namespace

std::optional<PortOptions> PortOptionsOf(const ToolArguments& arguments, std::string& error) {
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
  for (const int rate : kBaudRates) list += (list.empty() ? "" : " ") + std::to_string(rate);
  return list;
}

std::string PortFailureLine(PortFailure failure, int port, int baud) {
  // The status line reads "Com N: reason"; the device goes in after the port.
  const std::string status = Cp1251ToUtf8(PortFailureText(failure, port, baud));
  const std::string name = "Com " + std::to_string(port);
  std::string where = status;
  if (status.starts_with(name + ":")) {
    where = name + " (" + DeviceText(port) + ")" + status.substr(name.size());
  }
  return Cp1251ToUtf8(PortFailureMessage()) + ": " + where;
}

}  // namespace lmk::tools
