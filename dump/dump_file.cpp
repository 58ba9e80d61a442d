#include "dump_file.h"

namespace lmk {

std::filesystem::path DumpFilePath(const std::filesystem::path& workingFolder) {
  return workingFolder / "err_file" / "pzu.dmp";
}

DumpFile::DumpFile(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "wb")) {}

bool DumpFile::Write(std::uint8_t byte) {
  if (!ok()) return false;
  if (std::fputc(byte, file_.get()) == EOF) failed_ = true;
  return !failed_;
}

bool DumpFile::Close() {
  if (!file_) return false;
  const bool flushed = std::fflush(file_.get()) == 0;
  const bool closed = std::fclose(file_.release()) == 0;
  return flushed && closed && !failed_;
}

}  // namespace lmk
