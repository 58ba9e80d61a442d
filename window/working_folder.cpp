/*
 * Picks the probe folder as the working folder when a file can be created in it, else the current
 * folder.
 */
#include "working_folder.h"

#include <fstream>
#include <system_error>

namespace lmk {

namespace {

bool CanCreateFileIn(const std::filesystem::path& folder) {
  const auto probe = folder / "test_file";
  {
    // The inner scope closes the stream before the probe is removed.
    std::ofstream file(probe, std::ios::binary);
    if (!file.is_open()) return false;
  }
  // A failed removal is ignored, and the folder still counts as writable.
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return true;
}

}  // namespace

std::filesystem::path ChooseWorkingFolder(const std::filesystem::path& currentFolder,
                                          const std::filesystem::path& probeFolder) {
  // An empty probe path is never tried.
  if (probeFolder.empty()) return currentFolder;
  return CanCreateFileIn(probeFolder) ? probeFolder : currentFolder;
}

}  // namespace lmk
