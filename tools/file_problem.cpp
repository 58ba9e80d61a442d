/*
 * Checks, before any terminal work, whether a file can be read or written, and returns a Russian
 * reason when it cannot. Reading is tested by opening the file and reading one byte. Writing is
 * tested by opening an existing file for writing or, when the file is missing or will be replaced,
 * by creating and removing a probe file in its folder. SystemReason turns an errno value into the
 * message text.
 */
#include "file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "descriptor.h"

namespace lmk::tools {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  // A bare name like "cfg.txt" has no parent path, so the current folder "." is checked.
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::optional<std::string> ReadProblem(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting on a FIFO. Such special files are then refused as not
  // regular.
  const Descriptor d(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (d.fd() < 0) return SystemReason(errno);
  struct stat status {};
  if (::fstat(d.fd(), &status) != 0) return SystemReason(errno);
  if (S_ISDIR(status.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(status.st_mode)) return "это не обычный файл";
  char byte = 0;
  // A one-byte read catches files that open but cannot be read. End of file, as in an empty file,
  // returns 0 and passes.
  if (::read(d.fd(), &byte, 1) < 0) return SystemReason(errno);
  return std::nullopt;
}

// Whether a new file can be made in the folder: a probe file, removed at once.
std::optional<std::string> CreateProblem(const std::filesystem::path& file) {
  const std::filesystem::path folder = FolderOf(file);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno == ENOENT) return "нет папки " + folder.string();
    return SystemReason(errno);
  }
  if (!S_ISDIR(status.st_mode)) return SystemReason(ENOTDIR);
  // mkostemp replaces the six X characters with a name not in use and creates that file.
  const std::filesystem::path pattern = folder / ".lmk-probe.XXXXXX";
  std::vector<char> name(pattern.native().begin(), pattern.native().end());
  name.push_back('\0');
  const Descriptor probe(::mkostemp(name.data(), O_CLOEXEC));
  if (probe.fd() < 0) return SystemReason(errno);
  ::unlink(name.data());
  return std::nullopt;
}

std::optional<std::string> WriteProblem(const std::filesystem::path& file, FileUse use) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    // A missing file is a question about its folder, since writing will create it.
    if (errno == ENOENT) return CreateProblem(file);
    return SystemReason(errno);
  }
  if (S_ISDIR(status.st_mode)) return SystemReason(EISDIR);
  // A file renamed over the name needs only the folder; one written in place needs itself.
  if (use == FileUse::Replace) return CreateProblem(file);
  const Descriptor d(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (d.fd() < 0) return SystemReason(errno);
  return std::nullopt;
}

}  // namespace

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT: return "нет такого файла или папки";
    case EACCES: return "нет прав доступа";
    case EPERM: return "операция не разрешена";
    case ENOSPC: return "нет места на диске";
    case EDQUOT: return "превышена дисковая квота";
    case EROFS: return "файловая система только для чтения";
    case EISDIR: return "это папка, а не файл";
    case ENOTDIR: return "часть пути - не папка";
    case ELOOP: return "слишком много уровней символических ссылок";
    case EEXIST: return "файл уже существует";
    case ENAMETOOLONG: return "слишком длинное имя";
    case EIO: return "ошибка ввода-вывода";
    // Safe where several terminals are served at once, as strerror is not.
    default: return std::error_code(error, std::generic_category()).message();
  }
}

std::optional<std::string> FileProblem(const std::filesystem::path& file, FileUse use) {
  // An empty path is reported as a missing file without touching the file system.
  if (file.empty()) return SystemReason(ENOENT);
  return use == FileUse::Read ? ReadProblem(file) : WriteProblem(file, use);
}

}  // namespace lmk::tools
