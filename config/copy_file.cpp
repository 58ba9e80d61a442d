/*
 * Reads a copy file's bytes through one descriptor, and writes a new one through a temporary file
 * beside the target that is then renamed over it. ReadCopyFile opens without blocking and checks
 * the opened descriptor with fstat, so a FIFO or device gives nullopt instead of a stall.
 * CopyFileWriter creates the temporary when constructed. Commit writes, syncs, closes and renames,
 * in that order. Abandon, which the destructor runs, removes any temporary still named.
 */
#include "copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace lmk {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Loops because write may take only part of the buffer; a zero return counts as failure, so the
// loop cannot spin.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadCopyFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  // The type is checked on the opened descriptor rather than the path, so the check and the read
  // see the same file.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace();
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // A read error drops the bytes gathered so far, so a partial file is never returned.
      if (n < 0) bytes.reset();
      if (n <= 0) break;
      bytes->append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return bytes;
}

CopyFileWriter::CopyFileWriter(std::filesystem::path file) : file_(std::move(file)) {
  // ".NAME.XXXXXX" in the file's own folder, so that the rename stays on one file system.
  const std::filesystem::path pattern =
      file_.parent_path() / ("." + file_.filename().string() + ".XXXXXX");
  std::vector<char> name(pattern.native().begin(), pattern.native().end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) return;
  temporary_ = name.data();
  // mkostemp asks for 0600, but a umask such as 0277 could still take the write bit away.
  if (::fchmod(fd_, kOwnerOnly) != 0) Abandon();
}

CopyFileWriter::~CopyFileWriter() { Abandon(); }

bool CopyFileWriter::Commit(const std::string& bytes) {
  if (fd_ < 0) return false;
  const bool written = WriteAll(fd_, bytes) && ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  // On any failed step the temporary is unlinked and its name cleared, leaving Abandon nothing to
  // do and the target as it was.
  if (!written || !closed || std::rename(temporary_.c_str(), file_.c_str()) != 0) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    return false;
  }
  temporary_.clear();
  return true;
}

void CopyFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace lmk
