/*
 * Buffers report bytes and passes each full buffer to a replacement file or to a caller's string.
 * Create and CreateText choose the target, the inline writers fill the buffer, and Commit drains
 * it and, for a file, replaces the earlier one.
 */
#include "report_writer.h"

namespace lmk {

namespace {

constexpr std::size_t kFileBufferBytes = 1 << 20;
constexpr std::size_t kTextBufferBytes = 1 << 12;  // a text grows anyway: a small buffer will do

}  // namespace

void ReportWriter::Reset(std::size_t capacity) {
  file_.Discard();
  text_ = nullptr;
  // The buffer is reallocated only when the size changes, so a writer reused for the same kind of
  // target keeps its memory; the new bytes are left uninitialized.
  if (capacity_ != capacity) {
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
    capacity_ = capacity;
  }
  used_ = 0;
  failed_ = false;
}

bool ReportWriter::Create(const std::filesystem::path& path) {
  Reset(kFileBufferBytes);
  return file_.Create(path);
}

void ReportWriter::CreateText(std::string& text) {
  Reset(kTextBufferBytes);
  text_ = &text;
}

void ReportWriter::Put(std::string_view bytes) {
  if (bytes.size() > capacity_ - used_) {
    Flush();
    if (bytes.size() > capacity_) {
      // Larger than the whole buffer: straight through.
      if (text_ != nullptr) {
        text_->append(bytes);
      } else if (!failed_ && !file_.Write(bytes.data(), bytes.size())) {
        failed_ = true;
      }
      return;
    }
  }
  if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void ReportWriter::Flush() {
  if (used_ == 0) return;
  if (text_ != nullptr) {
    text_->append(buffer_.get(), used_);
  } else if (!failed_ && !file_.Write(buffer_.get(), used_)) {
    failed_ = true;
  }
  used_ = 0;
}

bool ReportWriter::Commit() {
  Flush();
  if (text_ != nullptr) {
    text_ = nullptr;
    return true;
  }
  if (failed_) {
    file_.Discard();
    return false;
  }
  if (!file_.Commit()) failed_ = true;
  return !failed_;
}

}  // namespace lmk
