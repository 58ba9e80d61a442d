#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace lmk {

// A file written byte for byte whose every write and whose close are checked.
class OutputFile {
 public:
  // mode "ab" checks the file can be written without touching what it holds; "wb" empties it.
  bool Open(const std::filesystem::path& path, const char* mode);
  bool Write(std::string_view bytes);
  // False when a buffered write or the close itself failed.
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace lmk
