#include "report_writer.h"

#include <cstring>

namespace lmk {

namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

}  // namespace

bool ReportWriter::Create(const std::filesystem::path& path) {
  Close();
  failed_ = false;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file_ = OpenCFile(path, "wb");
  if (!file_) return false;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferBytes);
  used_ = 0;
  return true;
}

void ReportWriter::CreateText(std::string& text) {
  Close();
  failed_ = false;
  text_ = &text;
}

void ReportWriter::Put(std::string_view bytes) {
  if (text_ != nullptr) {
    text_->append(bytes);
    return;
  }
  if (!file_) return;  // nowhere to go: nothing was created
  if (bytes.size() > kBufferBytes - used_) {
    Flush();
    if (bytes.size() > kBufferBytes) {
      // Larger than the whole buffer: straight to the file.
      if (file_ && !failed_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        failed_ = true;
      }
      return;
    }
  }
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void ReportWriter::Text(std::string_view text) { Put(text); }

void ReportWriter::Line(std::string_view text) {
  Put(text);
  Put("\r\n");
}

void ReportWriter::Flush() {
  if (!file_ || used_ == 0) return;
  if (!failed_ && std::fwrite(buffer_.get(), 1, used_, file_.get()) != used_) failed_ = true;
  used_ = 0;
}

bool ReportWriter::Close() {
  text_ = nullptr;
  if (!file_) return !failed_;
  Flush();
  if (std::fclose(file_.release()) != 0) failed_ = true;
  return !failed_;
}

}  // namespace lmk
