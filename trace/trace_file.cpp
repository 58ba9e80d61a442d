/*
 * Opens the trace file with owner-only permissions and writes buffered lines to it with plain
 * POSIX calls. Create opens with O_NOFOLLOW and truncation, then forces mode 0600 on a regular
 * file. Add only buffers; Flush drains the buffer with write until it is empty or a write fails.
 * After the first failure, which is reported through the callback or stderr, the object stays
 * failed and drops every later line.
 */
#include "trace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace lmk::trace {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Builds a message such as "cannot create the trace file /tmp/t.log: it is a symbolic link". ELOOP
// gets its own wording because O_NOFOLLOW makes open fail with it on a link.
std::string Why(std::string_view what, const std::filesystem::path& path, int error) {
  // The error code's message is safe where several threads trace at once; strerror is not.
  const std::string reason =
      error == ELOOP ? "it is a symbolic link" : std::error_code(error, std::generic_category()).message();
  return std::string(what) + " the trace file " + path.string() + ": " + reason;
}

}  // namespace

std::unique_ptr<TraceFile> TraceFile::Create(const std::filesystem::path& path, std::string& error,
                                             ErrorSink onWriteError) {
  int errorNumber = 0;
  auto file = Create(path, errorNumber, std::move(onWriteError));
  if (file) {
    error.clear();
  } else {
    error = Why("cannot create", path, errorNumber);
  }
  return file;
}

std::unique_ptr<TraceFile> TraceFile::Create(const std::filesystem::path& path, int& errorNumber,
                                             ErrorSink onWriteError) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) {
    errorNumber = errno;
    return nullptr;
  }
  // The umask may have narrowed the mode of a new file, and an old file keeps its own.
  struct stat status {};
  // A pipe or device is accepted as it is. A regular file whose permission bits are not exactly
  // 0600 is narrowed with fchmod. If fstat or fchmod fails, the descriptor is closed.
  const bool fixed = ::fstat(fd, &status) == 0 &&
                     (!S_ISREG(status.st_mode) || (status.st_mode & 07777) == kOwnerOnly ||
                      ::fchmod(fd, kOwnerOnly) == 0);
  if (!fixed) {
    errorNumber = errno;
    ::close(fd);
    return nullptr;
  }
  errorNumber = 0;
  return std::unique_ptr<TraceFile>(new TraceFile(fd, path, std::move(onWriteError)));
}

TraceFile::TraceFile(int fd, std::filesystem::path path, ErrorSink onWriteError)
    : fd_(fd), path_(std::move(path)), onWriteError_(std::move(onWriteError)) {}

TraceFile::~TraceFile() {
  Flush();
  ::close(fd_);
}

void TraceFile::Add(std::string_view line) {
  if (failed_) return;
  buffer_.append(line);
  buffer_.append("\r\n");
}

void TraceFile::Flush() {
  std::size_t done = 0;
  // EINTR retries the same write, and a write of zero bytes counts as EIO. The first real failure
  // stops the loop through failed_.
  while (!failed_ && done < buffer_.size()) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno != EINTR) {
      Fail(errno);
    } else if (written == 0) {
      Fail(EIO);
    }
  }
  // The buffer is emptied even after a failure, so unwritten lines are dropped.
  buffer_.clear();
}

void TraceFile::Fail(int error) {
  failed_ = true;
  writeError_ = error;
  const std::string message = Why("cannot write", path_, error);
  if (onWriteError_) {
    onWriteError_(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace lmk::trace
