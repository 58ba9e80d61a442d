#pragma once

#include <filesystem>

namespace lmk {

// `probeFolder` when a file can be created in it (the probe file is removed again),
// else `currentFolder`.
std::filesystem::path ChooseWorkingFolder(const std::filesystem::path& currentFolder,
                                          const std::filesystem::path& probeFolder);

}  // namespace lmk
