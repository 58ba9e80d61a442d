/*
 * Builds the dump path and writes the dump byte by byte. The first failed write is remembered, so
 * later writes and Close both report it.
 */
#include "dump_file.h"

namespace lmk {

std::filesystem::path DumpFilePath(const std::filesystem::path& workingFolder) {
  return workingFolder / "err_file" / "pzu.dmp";
}

DumpFile::DumpFile(const std::filesystem::path& path) { file_.Open(path, "wb"); }

bool DumpFile::Write(std::uint8_t byte) {
  if (!ok()) return false;
  const char c = static_cast<char>(byte);
  if (!file_.Write(std::string_view(&c, 1))) failed_ = true;
  return !failed_;
}

bool DumpFile::Close() {
  if (!file_.IsOpen()) return false;
  return file_.Close() && !failed_;
}

}  // namespace lmk
