#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "c_file.h"

namespace lmk {

// Reads a file line by line through one buffer of at most a mebibyte, so memory stays the
// same whatever the file's size; or reads a file's content already in memory. A line ends
// at LF and keeps it.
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
  // Reads `content`, which the caller keeps alive, as the whole file.
  void OpenBytes(std::string_view content);
  // The next line as a view that holds until the next call: straight into the buffer
  // unless the line runs past its end.
  Status Next(std::string_view& line, std::size_t limit);
  Status Next(std::string& line, std::size_t limit);
  // The view of the line just read stays valid through the next call with `limit` too: the
  // next line is sure to lie in what was read already.
  bool NextLeavesLine(std::size_t limit) const { return end_ - position_ >= limit; }

  std::uint64_t consumed() const { return consumed_; }
  std::uint64_t size() const { return size_; }
  // A read failed; what looked like the end of the file was not.
  bool failed() const { return failed_; }

 private:
  bool Refill();

  CFile file_;
  std::unique_ptr<char[]> buffer_;  // kept from one file to the next, never cleared
  std::size_t capacity_ = 0;        // of the buffer
  std::size_t bufferBytes_ = 0;     // read at once from this file
  std::string_view content_;  // the buffer's filled part, or the whole content in memory
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;
  std::uint64_t size_ = 0;
  bool failed_ = false;
  std::string carried_;  // a line that runs past the end of the buffer
};

}  // namespace lmk
