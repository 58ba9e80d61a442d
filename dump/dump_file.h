#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace lmk {

// "err_file/pzu.dmp" in the working folder; the program does not create the folder.
std::filesystem::path DumpFilePath(const std::filesystem::path& workingFolder);

// The dump file, created anew, written byte for byte; every write and the close checked.
class DumpFile {
 public:
  explicit DumpFile(const std::filesystem::path& path);
  bool ok() const { return file_ != nullptr && !failed_; }
  bool Write(std::uint8_t byte);
  // Flushes and closes; false when that or an earlier write failed.
  bool Close();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  bool failed_ = false;
};

}  // namespace lmk
