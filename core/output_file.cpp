/*
 * Wraps a C FILE in a unique_ptr, so a file never closed is still closed on destruction, while
 * Close reports whether closing worked.
 */
#include "output_file.h"

namespace lmk {

// reset closes any file already open before taking the new one.
bool OutputFile::Open(const std::filesystem::path& path, const char* mode) {
  file_.reset(std::fopen(path.c_str(), mode));
  return file_ != nullptr;
}

bool OutputFile::Write(std::string_view bytes) {
  return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool OutputFile::Close() {
  if (!file_) return true;
  // release hands the FILE to fclose, so the deleter does not close it a second time.
  return std::fclose(file_.release()) == 0;
}

}  // namespace lmk
