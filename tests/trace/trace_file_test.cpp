/*
 * Checks TraceFile::Create and writing. The file comes out with mode 0600 under any umask and over
 * an older file of any mode. A missing folder or a symbolic link is refused with a reason, and the
 * link's target is left as it was. A file whose writes fail reports once through the error
 * callback and then stays quiet.
 */
#include "trace_file.h"

#include <sys/stat.h>

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "file_bytes.h"
#include "temp_dir.h"

namespace lmk::test {
namespace {

using trace::TraceFile;
namespace fs = std::filesystem;

// Sets the process's umask for one test.
class Umask {
 public:
  // umask returns the previous mask, and the destructor puts it back so later tests run under the
  // usual mask.
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0);
  // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so the
  // result compares directly with 0600.
  return status.st_mode & 07777;
}

TEST(TraceFile, IsOwnerOnlyWhateverTheUmaskAndWhateverItReplaces) {
  const struct {
    mode_t umask;
    int oldMode;  // -1: no file before
  } cases[] = {{022, -1}, {077, -1}, {0277, -1}, {022, 0644}, {022, 0666}, {0, 0604}};
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path path = dir.path() / "trace.txt";
    if (c.oldMode >= 0) {
      std::ofstream(path) << "an older trace\n";
      ::chmod(path.c_str(), static_cast<mode_t>(c.oldMode));
    }
    // The mask is set only after the older file is written, so it applies to Create alone.
    Umask mask(c.umask);
    std::string error;
    auto file = TraceFile::Create(path, error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(ModeOf(path), 0600u) << "umask " << c.umask << ", old mode " << c.oldMode;
    file->Add("a line");
    file->Flush();
    // The older content is gone, and Add ends its line with CR LF.
    EXPECT_EQ(FileBytes(path), "a line\r\n");
  }
}

TEST(TraceFile, RefusesAPathItCannotCreateOrALink) {
  TempDir dir;
  const fs::path target = dir.path() / "elsewhere.txt";
  std::ofstream(target) << "keep";
  fs::create_symlink(target, dir.path() / "link.txt");
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {dir.path() / "no such folder" / "trace.txt", "No such file or directory"},
      {dir.path() / "link.txt", "it is a symbolic link"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(TraceFile::Create(c.path, error), nullptr);
    EXPECT_EQ(error, "cannot create the trace file " + c.path.string() + ": " + c.reason);
  }
  // The target still holds "keep", so Create did not write through the link.
  EXPECT_EQ(FileBytes(target), "keep");
}

TEST(TraceFile, ReportsAFailedWriteOnceAndGoesQuiet) {
  std::vector<std::string> reports;
  std::string error;
  // Opening /dev/full succeeds, but every write to it fails with ENOSPC.
  auto file = TraceFile::Create("/dev/full", error, [&](const std::string& m) { reports.push_back(m); });
  ASSERT_NE(file, nullptr) << error;
  for (int i = 0; i < 3; ++i) {
    file->Add("a line");
    file->Flush();
  }
  EXPECT_TRUE(file->failed());
  EXPECT_EQ(reports, std::vector<std::string>{"cannot write the trace file /dev/full: No space left on device"});
}

}  // namespace
}  // namespace lmk::test
