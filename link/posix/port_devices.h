#pragma once

#include <filesystem>

namespace lmk {

// The device behind Com n (1..16): the entry `comN` in `folder`/ports when there is one
// (any device, e.g. a pseudo-terminal, can stand in for a port), else the usual Linux
// device of the built-in table. An empty `folder` means the current folder at the time
// the path is used. Empty for n outside 1..16.
std::filesystem::path PortDevice(int n, const std::filesystem::path& folder);

}  // namespace lmk
