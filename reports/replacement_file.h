#pragma once

#include <cstddef>
#include <filesystem>

namespace lmk {

// A derived file written under a temporary name beside the file it replaces and renamed
// into place only by `Commit`: until then, and after any failure or an early way out, the
// earlier file stays as it was and no half file is left. A target that is not a regular
// file (a device, a pipe) cannot be replaced and is written in place, as it always was.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile() { Discard(); }

  // False when the file cannot be created (a folder, a folder that cannot be written).
  bool Create(const std::filesystem::path& target);
  bool IsOpen() const { return fd_ >= 0; }
  // All of the bytes; false when they did not all reach the file (a full disk).
  bool Write(const char* data, std::size_t size);
  // Closes the file and puts it in place of the target; false when the close or the
  // rename failed, and then the earlier file is left as it was.
  bool Commit();
  // Closes and removes what was written.
  void Discard();

 private:
  bool CreateBeside(const std::filesystem::path& target);

  int fd_ = -1;
  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty when the target is written in place
};

}  // namespace lmk
