#pragma once

#include <cstdint>
#include <filesystem>

#include "output_file.h"

namespace lmk {

// "err_file/pzu.dmp" in the working folder; the program does not create the folder.
std::filesystem::path DumpFilePath(const std::filesystem::path& workingFolder);

// The dump file, created anew, written byte for byte; every write and the close checked.
class DumpFile {
 public:
  explicit DumpFile(const std::filesystem::path& path);
  bool ok() const { return file_.IsOpen() && !failed_; }
  bool Write(std::uint8_t byte);
  // Flushes and closes; false when that or an earlier write failed.
  bool Close();

 private:
  OutputFile file_;
  bool failed_ = false;
};

}  // namespace lmk
