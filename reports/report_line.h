#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lmk {

// The text of one report line, in place: long enough for any line the conversion makes,
// and never written past its end.
class LineText {
 public:
  static constexpr std::size_t kCapacity = 256;

  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {data_, size_}; }
  void Append(std::string_view text) {
    const std::size_t count = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
    // An empty view may carry no pointer at all, which memcpy must never see.
    if (count == 0) return;
    std::memcpy(data_ + size_, text.data(), count);
    size_ += count;
  }
  // Room left, for writers that fill it themselves; `Grow` then takes what they wrote.
  char* end() { return data_ + size_; }
  char* limit() { return data_ + kCapacity; }
  void Grow(std::size_t count) { size_ += count; }
  void Push(char c) {
    if (size_ < kCapacity) data_[size_++] = c;
  }

 private:
  char data_[kCapacity];
  std::size_t size_ = 0;
};

// Builds one report line in place: every field followed by ";". The number forms are
// those of the digit helpers (PriceToText, QuantityToText, StripLeadingZeros with
// keep-zero); digit texts take a short way without temporary strings, anything else goes
// through the helpers themselves.
class ReportLine {
 public:
  explicit ReportLine(LineText& out) : out_(out) { out_.clear(); }

  ReportLine& Field(std::string_view text) {
    out_.Append(text);
    out_.Push(';');
    return *this;
  }
  // Fields already joined, each with its ";".
  ReportLine& Fields(std::string_view joined) {
    out_.Append(joined);
    return *this;
  }
  ReportLine& Number(std::uint64_t value);
  ReportLine& Unpadded(std::string_view digits);
  ReportLine& Amount(std::string_view kopeckDigits, bool negative = false);
  ReportLine& Amount(std::uint64_t kopecks, bool negative = false);
  ReportLine& Quantity(std::string_view thousandthDigits, bool negative = false);

 private:
  LineText& out_;
};

}  // namespace lmk
