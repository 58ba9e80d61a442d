#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "replacement_file.h"
#include "report_line.h"

namespace lmk {

// Writes a report through one large buffer, byte for byte, or appends it to a text in
// memory. A file report replaces the earlier file only on `Commit`; a writer left without
// it leaves the earlier file as it was.
class ReportWriter {
 public:
  ReportWriter() = default;
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // False when the file cannot be created.
  bool Create(const std::filesystem::path& path);
  // Appends to `text`, which the caller keeps alive, until Commit.
  void CreateText(std::string& text);
  // The text and CR LF.
  void Line(std::string_view text) {
    if (text.size() + 2 <= capacity_ - used_) {
      // The usual way: one copy, the line end with it.
      if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
      used_ += text.size();
      buffer_[used_++] = '\r';
      buffer_[used_++] = '\n';
      return;
    }
    Put(text);
    Put("\r\n");
  }
  // A built line and CR LF: a short one in one move of a fixed size.
  void Line(const LineText& line) {
    constexpr std::size_t kMove = 96;
    static_assert(kMove <= LineText::kCapacity);
    if (line.size() + 2 <= kMove && kMove <= capacity_ - used_) {
      char* out = buffer_.get() + used_;
      std::memcpy(out, line.view().data(), kMove);
      std::memcpy(out + line.size(), "\r\n", 2);
      used_ += line.size() + 2;
      return;
    }
    Line(line.view());
  }
  // `size` bytes, at most LineText::kSlack, of storage with that many readable bytes.
  void Padded(const char* text, std::size_t size) {
    if (LineText::kSlack <= capacity_ - used_) {
      std::memcpy(buffer_.get() + used_, text, LineText::kSlack);
      used_ += size;
      return;
    }
    Put({text, size});
  }
  // Bytes as they are, line end included by the caller.
  void Text(std::string_view text) {
    if (text.size() <= capacity_ - used_) {
      if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
      used_ += text.size();
      return;
    }
    Put(text);
  }
  // Everything written, in place of the earlier file; false when any write, the close or
  // the replacement failed, and then the earlier file is as it was.
  bool Commit();
  bool failed() const { return failed_; }

 private:
  void Flush();
  // The slow way: flushes first when the bytes do not fit.
  void Put(std::string_view bytes);
  void Reset(std::size_t capacity);

  ReplacementFile file_;
  std::string* text_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace lmk
