#pragma once

#include <filesystem>
#include <string>

namespace lmk {

// A file name as messages and labels show it: Windows-1251, '?' for what has no byte
// there. Never used to open the file.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace lmk
