#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lmk {

// The bytes of a copy file; nullopt when it cannot be read or is not a plain file.
std::optional<std::string> ReadCopyFile(const std::filesystem::path& file);

// A copy file being written: it holds the terminal's passwords, so it is made readable by
// its owner alone (mode 0600 whatever the umask) under a temporary name beside the file,
// and takes the file's name only when every byte is on disk. Whatever was there before
// under that name, and whatever mode it had, is replaced then; a failed or abandoned write
// leaves it as it was and no temporary file behind.
class CopyFileWriter {
 public:
  // Creates the temporary file at once, so an unwritable place is known before the
  // terminal is read; check `Ready`.
  explicit CopyFileWriter(std::filesystem::path file);
  ~CopyFileWriter();
  CopyFileWriter(const CopyFileWriter&) = delete;
  CopyFileWriter& operator=(const CopyFileWriter&) = delete;

  bool Ready() const { return fd_ >= 0; }

  // Writes `bytes` and gives the file its name; false when any step failed.
  bool Commit(const std::string& bytes);

 private:
  void Abandon();

  std::filesystem::path file_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace lmk
