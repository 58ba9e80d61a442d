/*
 * Reads a goods file through one reusable 64 KiB buffer, or reads bytes already in memory. Next
 * and Read take bytes from content_ between start_ and end_, and call Fill to refill from the file
 * when the buffer runs out. ReadGoodsLine is built on Next. Seek and Close reset this window, so
 * the next read refills.
 */
#include "goods_file_reader.h"

#include <algorithm>

namespace lmk {

namespace {
// 1 << 16 is 65536 bytes.
constexpr std::size_t kBufferBytes = 1 << 16;
}  // namespace

// The buffer is allocated on the first successful open and kept across later opens.
bool GoodsFileReader::Open(const std::filesystem::path& path) {
  Close();
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (file_ && buffer_.empty()) buffer_.resize(kBufferBytes);
  return file_ != nullptr;
}

void GoodsFileReader::OpenBytes(std::string_view bytes) {
  Close();
  inMemory_ = true;
  content_ = bytes;
  end_ = bytes.size();
}

void GoodsFileReader::Close() {
  file_.reset();
  inMemory_ = false;
  content_ = {};
  start_ = end_ = 0;
  failed_ = false;
}

// In memory mode there is no file, so Fill returns false and the content ends at end_. A read of
// zero bytes with ferror set marks failure, and Fill then keeps returning false until Seek or
// Close.
bool GoodsFileReader::Fill() {
  if (!file_ || failed_) return false;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
  content_ = std::string_view(buffer_.data(), end_);
  start_ = 0;
  if (end_ == 0 && std::ferror(file_.get()) != 0) failed_ = true;
  return end_ > 0;
}

bool GoodsFileReader::Next(char& c) {
  if (start_ == end_ && !Fill()) return false;
  c = content_[start_++];
  return true;
}

std::size_t GoodsFileReader::Read(std::size_t count, std::string& out) {
  out.clear();
  while (out.size() < count) {
    if (start_ == end_ && !Fill()) break;
    const std::size_t take = std::min(count - out.size(), end_ - start_);
    out.append(content_.data() + start_, take);
    start_ += take;
  }
  return out.size();
}

bool GoodsFileReader::Seek(std::uint64_t offset) {
  if (inMemory_) {
    // An offset past the content is clamped to its end, so the next read sees the end of the file.
    start_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, content_.size()));
    return true;
  }
  if (!file_) return false;
  start_ = end_ = 0;
  std::clearerr(file_.get());
  failed_ = false;
  return fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) == 0;
}

LineRead ReadGoodsLine(GoodsFileReader& reader, std::string& line) {
  line.clear();
  bool sawCr = false;
  char c = 0;
  while (line.size() < kGoodsLineLimit) {
    if (!reader.Next(c)) {
      if (reader.Failed()) return kLineReadError;
      return line.empty() ? kLineEndOfFile : kLineRead;
    }
    // Only a CR directly before the LF is dropped. "a\rb\n" reads as "a\rb", because a CR earlier
    // in the line still counts as seen.
    if (c == '\n') {
      if (!sawCr) return kLineMalformed;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return kLineRead;
    }
    if (c == '\r') sawCr = true;
    line.push_back(c);
  }
  return kLineMalformed;
}

}  // namespace lmk
