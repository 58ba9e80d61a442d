#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "c_file.h"

namespace lmk {

// Writes a report through one large buffer, byte for byte, or appends it to a text in
// memory. Every write and the close are checked: `Close` says whether the whole file
// reached the disk.
class ReportWriter {
 public:
  ReportWriter() = default;
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;
  ~ReportWriter() { Close(); }

  // False when the file cannot be created.
  bool Create(const std::filesystem::path& path);
  // Appends to `text`, which the caller keeps alive, until Close.
  void CreateText(std::string& text);
  // The text and CR LF.
  void Line(std::string_view text);
  // Bytes as they are, line end included by the caller.
  void Text(std::string_view text);
  // Flushes and closes; false when any write or the close failed.
  bool Close();
  bool failed() const { return failed_; }

 private:
  void Flush();
  // Copies into the buffer, flushing first when the bytes do not fit.
  void Put(std::string_view bytes);

  CFile file_;
  std::string* text_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace lmk
