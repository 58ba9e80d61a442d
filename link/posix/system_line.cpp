/*
 * Makes the termios line this system's serial line, found through the ports folder or on one fixed
 * device.
 */
#include "system_line.h"

#include "termios_line.h"

namespace lmk {

std::unique_ptr<SerialLine> MakeSystemLine(const std::filesystem::path& folder) {
  return std::make_unique<TermiosLine>(folder);
}

std::unique_ptr<SerialLine> MakeDeviceLine(const std::filesystem::path& device) {
  return TermiosLine::OnDevice(device);
}

}  // namespace lmk
