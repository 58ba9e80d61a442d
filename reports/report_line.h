#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lmk {

// The text of one report line, in place: long enough for any line the conversion makes,
// and never written past its end. Behind its capacity lie kSlack spare bytes, so that the
// short pieces of a line are copied in one move of a fixed size; what lands past the text
// is never counted.
class LineText {
 public:
  static constexpr std::size_t kCapacity = 256;
  static constexpr std::size_t kSlack = 32;

  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {data_, size_}; }
  void Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), kCapacity - size_);
    // An empty view may carry no pointer at all, and memcpy must never see a null one.
    if (count == 0) return;
    std::memcpy(data_ + size_, text.data(), count);
    size_ += count;
  }
  // `size` bytes, at most kSlack, of a text whose storage holds kSlack bytes from `text`.
  void AppendPadded(const char* text, std::size_t size) {
    std::memcpy(data_ + size_, text, kSlack);
    Grow(size);
  }
  void Append(const LineText& text) {
    if (text.size_ <= kSlack) {
      AppendPadded(text.data_, text.size_);
    } else {
      Append(text.view());
    }
  }
  // Room for writers that fill it themselves, kSlack bytes at least; `Grow` or `EndAt`
  // then take what they wrote, as far as the capacity goes.
  char* begin() { return data_; }
  char* end() { return data_ + size_; }
  char* limit() { return data_ + kCapacity; }
  void Grow(std::size_t count) { size_ = std::min(size_ + count, kCapacity); }
  void EndAt(const char* end) { size_ = std::min(static_cast<std::size_t>(end - data_), kCapacity); }
  void Push(char c) {
    data_[size_] = c;
    size_ += size_ < kCapacity ? 1 : 0;
  }

 private:
  char data_[kCapacity + kSlack];
  std::size_t size_ = 0;
};

// The decimal text of a counter that mostly steps by one: stepped in place, formatted
// anew only when the value jumps.
class CounterText {
 public:
  std::string_view Of(std::uint64_t value) {
    // Mostly the last digit just moves on.
    if (value == value_ + 1 && value != 0 && size_ != 0 && digits_[kEnd - 1] != '9') {
      ++digits_[kEnd - 1];
      value_ = value;
      return {digits_ + kEnd - size_, size_};
    }
    return Changed(value);
  }
  // The text of the value last asked for, with kSlack readable bytes from its start.
  const char* padded() const { return digits_ + kEnd - size_; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kEnd = 20;  // the largest 64-bit value has 20 digits
  std::string_view Changed(std::uint64_t value);
  void Step();

  char digits_[kEnd + LineText::kSlack] = {};  // right-aligned, ending at kEnd
  std::size_t size_ = 0;
  std::uint64_t value_ = 0;
};

// Writers of one field and its ";" at a raw position of a LineText, for lines whose
// length is known to stay within the capacity: each writes at most LineText::kSlack bytes
// and returns the end of what counts. The forms are those of ReportLine below.
char* PutAmount(char* out, std::uint64_t kopecks, bool negative);
char* PutQuantity(char* out, std::uint64_t thousandths, bool negative);

// Builds one report line in place: every field followed by ";". The number forms are
// those of the digit helpers (PriceToText, QuantityToText, StripLeadingZeros with
// keep-zero); digit texts take a short way without temporary strings, anything else goes
// through the helpers themselves.
class ReportLine {
 public:
  explicit ReportLine(LineText& out) : out_(out) { out_.clear(); }
  // Goes on after what the line already holds.
  enum GoOn { kGoOn };
  ReportLine(LineText& out, GoOn) : out_(out) {}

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
  ReportLine& Fields(const LineText& joined) {
    out_.Append(joined);
    return *this;
  }
  ReportLine& Number(std::uint64_t value);
  ReportLine& Unpadded(std::string_view digits);
  ReportLine& Amount(std::string_view kopeckDigits, bool negative = false);
  ReportLine& Amount(std::uint64_t kopecks, bool negative = false);
  ReportLine& Quantity(std::string_view thousandthDigits, bool negative = false);
  ReportLine& Quantity(std::uint64_t thousandths, bool negative = false);

 private:
  LineText& out_;
};

}  // namespace lmk
