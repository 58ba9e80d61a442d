#include "line_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lmk {

namespace {

constexpr std::size_t kBufferBytes = 1 << 20;
constexpr std::size_t kSmallestBuffer = 1 << 12;

// The first LF among `room` bytes, or null. Lines are searched 64 bytes at a time where
// that many bytes are there to read, which saves a call for each line.
const char* FindLineEnd(const char* start, std::size_t room, std::size_t readable) {
#if defined(__SSE2__)
  constexpr std::size_t kBlock = 64;
  const __m128i lf = _mm_set1_epi8('\n');
  const auto hits = [&](const char* at) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lf))));
  };
  std::size_t at = 0;
  for (; at < room && readable - at >= kBlock; at += kBlock) {
    const char* block = start + at;
    const std::uint64_t found = hits(block) | hits(block + 16) << 16 | hits(block + 32) << 32 | hits(block + 48) << 48;
    if (found != 0) {
      const std::size_t end = at + static_cast<std::size_t>(std::countr_zero(found));
      return end < room ? start + end : nullptr;
    }
  }
  if (at >= room) return nullptr;
  return static_cast<const char*>(std::memchr(start + at, '\n', room - at));
#else
  (void)readable;
  return static_cast<const char*>(std::memchr(start, '\n', room));
#endif
}

}  // namespace

bool LineReader::Open(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file_ = OpenCFile(path, "rb");
  if (!file_) return false;
  const auto size = std::filesystem::file_size(path, error);
  size_ = error ? 0 : size;
  // A small file needs no mebibyte; one that grows while read just takes more reads.
  bufferBytes_ = static_cast<std::size_t>(std::clamp<std::uint64_t>(size_, kSmallestBuffer, kBufferBytes));
  if (capacity_ < bufferBytes_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferBytes_);
    capacity_ = bufferBytes_;
  }
  content_ = {};
  position_ = end_ = 0;
  consumed_ = 0;
  failed_ = false;
  return true;
}

void LineReader::OpenBytes(std::string_view content) {
  file_.reset();
  content_ = content;
  position_ = 0;
  end_ = content.size();
  consumed_ = 0;
  size_ = content.size();
  failed_ = false;
}

bool LineReader::Refill() {
  if (!file_) return false;
  position_ = 0;
  end_ = std::fread(buffer_.get(), 1, bufferBytes_, file_.get());
  content_ = std::string_view(buffer_.get(), end_);
  if (end_ == 0 && std::ferror(file_.get())) failed_ = true;
  return end_ > 0;
}

LineReader::Status LineReader::Next(std::string_view& line, std::size_t limit) {
  // The usual way: the whole line lies in what was read, one search finds its end.
  const std::size_t room = std::min(end_ - position_, limit);
  const char* start = content_.data() + position_;
  const auto* lf = room == 0 ? nullptr : FindLineEnd(start, room, end_ - position_);
  if (lf != nullptr || room == limit) {
    const std::size_t taken = lf ? static_cast<std::size_t>(lf - start) + 1 : room;
    line = std::string_view(start, taken);
    position_ += taken;
    consumed_ += taken;
    return lf ? Status::kLine : Status::kCut;
  }
  // The line goes on past what was read: gathered across reads.
  carried_.clear();
  for (;;) {
    if (position_ == end_ && !Refill()) {
      line = carried_;
      return carried_.empty() ? Status::kEnd : Status::kEndInside;
    }
    const std::size_t part = std::min(end_ - position_, limit - carried_.size());
    const char* from = content_.data() + position_;
    const auto* found = static_cast<const char*>(std::memchr(from, '\n', part));
    const std::size_t taken = found ? static_cast<std::size_t>(found - from) + 1 : part;
    carried_.append(from, taken);
    position_ += taken;
    consumed_ += taken;
    if (found || carried_.size() == limit) {
      line = carried_;
      return found ? Status::kLine : Status::kCut;
    }
  }
}

LineReader::Status LineReader::Next(std::string& line, std::size_t limit) {
  std::string_view view;
  const Status status = Next(view, limit);
  line.assign(view);
  return status;
}

}  // namespace lmk
