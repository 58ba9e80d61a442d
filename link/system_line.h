#pragma once

#include <filesystem>
#include <memory>

#include "serial_line.h"

namespace lmk {

// The serial line of this system (POSIX termios here). `folder` holds `ports/`; empty
// means the current folder at open time.
std::unique_ptr<SerialLine> MakeSystemLine(const std::filesystem::path& folder = {});
// The serial line of this system on `device`, opened as whatever port is asked for.
std::unique_ptr<SerialLine> MakeDeviceLine(const std::filesystem::path& device);

}  // namespace lmk
