#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "journal_clock.h"
#include "journal_info.h"
#include "output_file.h"

namespace lmk {

// A journal file being written: binary, CR LF after every line, and every write and the
// close checked, so a full disk is never taken for a finished file.
class JournalWriter {
 public:
  // Creates (or empties) the file; ok() tells whether that worked.
  explicit JournalWriter(const std::filesystem::path& path);
  bool ok() const { return file_.IsOpen() && !failed_; }
  // False once any write has failed.
  bool WriteLine(const std::string& line);
  // Flushes and closes; false when that or an earlier write failed.
  bool Close();

 private:
  OutputFile file_;
  bool failed_ = false;
};

// Header lines 1 to 5, Windows-1251.
std::vector<std::string> JournalHeader(const JournalInfo& info, const JournalDateTime& now);

}  // namespace lmk
