#include "port_devices.h"

#include <array>
#include <string>
#include <system_error>

#include "port.h"

namespace lmk {
namespace {

// Com first..last map onto `prefix`0, `prefix`1, ...
struct DeviceRange {
  int first;
  int last;
  const char* prefix;
};

constexpr std::array<DeviceRange, 3> kBuiltInDevices{{
    {kFirstPort, 4, "/dev/ttyS"},
    {5, 12, "/dev/ttyUSB"},
    {13, kLastPort, "/dev/ttyACM"},
}};

}  // namespace

std::filesystem::path PortDevice(int n, const std::filesystem::path& folder) {
  for (const DeviceRange& range : kBuiltInDevices) {
    if (n < range.first || n > range.last) continue;
    const std::filesystem::path link = folder / "ports" / ("com" + std::to_string(n));
    // A dangling link still names the port: opening it then fails as a missing device.
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(link, error))) return link;
    return range.prefix + std::to_string(n - range.first);
  }
  return {};
}

}  // namespace lmk
