#include "report_writer.h"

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
  buffer_.clear();
  buffer_.reserve(kBufferBytes + 256);
  return true;
}

void ReportWriter::Text(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= kBufferBytes) Flush();
}

void ReportWriter::Line(std::string_view text) {
  buffer_.append(text);
  buffer_.append("\r\n");
  if (buffer_.size() >= kBufferBytes) Flush();
}

void ReportWriter::Flush() {
  if (!file_ || buffer_.empty()) return;
  if (!failed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_.get()) != buffer_.size()) {
    failed_ = true;
  }
  buffer_.clear();
}

bool ReportWriter::Close() {
  if (!file_) return !failed_;
  Flush();
  if (std::fclose(file_.release()) != 0) failed_ = true;
  return !failed_;
}

}  // namespace lmk
