/*
 * Writes a file under a hidden temporary name beside its target and renames it over the target on
 * Commit, so the earlier file is touched only when everything succeeded. Create resolves a
 * symbolic link so the link survives, refuses a directory, and opens anything that exists but is
 * not a regular file in place, leaving temporary_ empty. Create must come first: Write and Commit
 * fail while no descriptor is open.
 */
#include "replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace lmk {

namespace {

constexpr int kNameTries = 100;
constexpr std::size_t kNameKept = 100;  // of the target's name in the temporary one
constexpr mode_t kNewFileMode = 0666;   // less the umask, as for any file the program creates

// Shared by every ReplacementFile in the process, so two creations in one run never pick the same
// name, even for the same target.
std::atomic<unsigned> temporaryCount{0};

// ".NAME.PID-N.tmp": hidden, and unique among the program's own runs.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
  const std::string name = target.filename().string().substr(0, kNameKept);
  return target.parent_path() / ("." + name + "." + std::to_string(::getpid()) + "-" +
                                 std::to_string(temporaryCount.fetch_add(1)) + ".tmp");
}

// A negative descriptor counts as closed with result 0; fd becomes -1 whatever close returns, so a
// later Discard never closes it twice.
int CloseDescriptor(int& fd) {
  const int result = fd >= 0 ? ::close(fd) : 0;
  fd = -1;
  return result;
}

}  // namespace

bool ReplacementFile::Create(const std::filesystem::path& target) {
  Discard();
  std::error_code error;
  std::filesystem::path place = target;
  auto status = std::filesystem::symlink_status(place, error);
  if (std::filesystem::is_symlink(status)) {
    // The link stays; the file it names is replaced.
    if (auto resolved = std::filesystem::canonical(place, error); !error) {
      place = std::move(resolved);
      status = std::filesystem::status(place, error);
    }
  }
  if (std::filesystem::is_directory(status)) return false;
  target_ = place;
  // A missing or regular target goes through a temporary; anything else is truncated and written
  // in place.
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
    return CreateBeside(place);
  }
  fd_ = ::open(place.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  return fd_ >= 0;
}

bool ReplacementFile::CreateBeside(const std::filesystem::path& target) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    auto name = TemporaryName(target);
    // With O_EXCL an existing name fails with EEXIST and the next counter value is tried; any
    // other error ends the attempts at once.
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) {
      temporary_ = std::move(name);
      // The replacement keeps the permissions of the file it replaces.
      struct stat earlier {};
      // The mask keeps permission, setuid, setgid and sticky bits; a target that does not exist
      // leaves 0666 less the umask.
      if (::stat(target.c_str(), &earlier) == 0) ::fchmod(fd_, earlier.st_mode & 07777);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool ReplacementFile::Write(const char* data, std::size_t size) {
  if (fd_ < 0) return false;
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0 && errno == EINTR) continue;
    // A zero return is taken as failure, so the loop cannot spin without progress.
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool ReplacementFile::Commit() {
  if (fd_ < 0) return false;
  const bool closed = CloseDescriptor(fd_) == 0;
  if (temporary_.empty()) return closed;
  std::error_code error;
  // The rename happens only after a successful close, so a file whose close failed never replaces
  // the target.
  if (closed) std::filesystem::rename(temporary_, target_, error);
  if (!closed || error) {
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacementFile::Discard() {
  CloseDescriptor(fd_);
  if (temporary_.empty()) return;
  std::error_code error;
  std::filesystem::remove(temporary_, error);
  temporary_.clear();
}

}  // namespace lmk
