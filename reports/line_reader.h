#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "c_file.h"

namespace lmk {

// Reads a file line by line through one large buffer, so memory stays the same whatever
// the file's size. A line ends at LF and keeps it.
class LineReader {
 public:
  enum class Status {
    kLine,       // a line with its LF
    kCut,        // `limit` characters without LF; the rest comes as the next line
    kEndInside,  // the file ended inside a line (what was read is in `line`)
    kEnd,        // the file ended before the line began
  };

  // False when the file cannot be opened for reading.
  bool Open(const std::filesystem::path& path);
  Status Next(std::string& line, std::size_t limit);

  std::uint64_t consumed() const { return consumed_; }
  std::uint64_t size() const { return size_; }
  // A read failed; what looked like the end of the file was not.
  bool failed() const { return failed_; }

 private:
  bool Refill();

  CFile file_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;
  std::uint64_t size_ = 0;
  bool failed_ = false;
};

}  // namespace lmk
