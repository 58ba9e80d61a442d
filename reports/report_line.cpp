#include "report_line.h"

#include <charconv>

#include "digits.h"
#include "exact_amounts.h"

namespace lmk {

namespace {

constexpr std::size_t kAmountDecimals = 2;
constexpr std::size_t kQuantityDecimals = 3;
constexpr std::size_t kPriceInputLimit = 21;
constexpr std::size_t kQuantityInputLimit = 20;
constexpr std::size_t kQuantityLimit = 10;

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The digits with at least decimals + 1 of them and a point before the last `decimals`.
void AppendWithPoint(LineText& out, std::string_view significant, std::size_t decimals) {
  if (significant.size() <= decimals) {
    out.Append("0.");
    for (std::size_t i = significant.size(); i < decimals; ++i) out.Push('0');
    out.Append(significant);
    return;
  }
  out.Append(significant.substr(0, significant.size() - decimals));
  out.Push('.');
  out.Append(significant.substr(significant.size() - decimals));
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

// How many decimal digits `value` has (one for 0): log10 from the bit length, then one
// comparison.
std::size_t DecimalDigits(std::uint64_t value) {
  value |= 1;
  const auto guess = static_cast<std::size_t>(std::bit_width(value)) * 1233 >> 12;
  return guess + (value >= kPowersOfTen[guess] ? 1 : 0);
}

// The digits of `value` ending just before `end`.
void PutDigits(char* end, std::uint64_t value) {
  while (value >= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs + value % 100 * 2, 2);
    value /= 100;
  }
  if (value >= 10) {
    std::memcpy(end - 2, kDigitPairs + value * 2, 2);
  } else {
    end[-1] = static_cast<char>('0' + value);
  }
}

// `value` with at least kDecimals + 1 digits and a point before the last kDecimals: the
// form AppendWithPoint gives its digits, without reading them back from text. At most 21
// characters from `out`; returns their end.
template <std::size_t kDecimals>
char* PutFixed(char* out, std::uint64_t value) {
  static_assert(kDecimals == 2 || kDecimals == 3);
  constexpr std::uint64_t kScale = kDecimals == 2 ? 100 : 1000;
  const std::uint64_t whole = value / kScale;
  auto part = static_cast<std::size_t>(value % kScale);
  const std::size_t digits = DecimalDigits(whole);
  PutDigits(out + digits, whole);
  out += digits;
  *out++ = '.';
  if constexpr (kDecimals == 3) {
    *out++ = static_cast<char>('0' + part / 100);
    part %= 100;
  }
  std::memcpy(out, kDigitPairs + part * 2, 2);
  return out + 2;
}

// The eight digits of a value below 10^8, leading zeros kept, in one word: the 4-digit
// halves side by side, then each split into pairs and the pairs into digits, all lanes at
// once.
std::uint64_t EightDigitsText(std::uint64_t value) {
  const std::uint64_t high = value / 10000;
  const std::uint64_t low = value % 10000;
  const std::uint64_t merged = high | (low << 32);
  const std::uint64_t hundreds = (merged * 10486 >> 20) & 0x0000007F0000007F;
  const std::uint64_t pairs = (merged << 16) - hundreds * ((100 << 16) - 1);
  const std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;
  const std::uint64_t digits = (pairs << 8) - tens * ((10 << 8) - 1);
  return digits + 0x3030303030303030;
}

constexpr std::uint64_t kShortWholeLimit = 100000000;  // whole parts with at most eight digits

// PutFixed for a whole part below 10^8, on a little-endian machine: the eight digits at
// once, without their leading zeros (the last one always stays). Writes 8 bytes at `out`
// and returns the end of what counts.
template <std::size_t kDecimals>
char* PutShortFixed(char* out, std::uint64_t value) {
  constexpr std::uint64_t kScale = kDecimals == 2 ? 100 : 1000;
  const std::uint64_t text = EightDigitsText(value / kScale);
  const std::uint64_t significant = (text ^ 0x3030303030303030) | 0xFF00000000000000;
  const auto zeros = static_cast<unsigned>(std::countr_zero(significant)) / 8;
  const std::uint64_t shifted = text >> (8 * zeros);
  std::memcpy(out, &shifted, sizeof shifted);
  out += 8 - zeros;
  *out++ = '.';
  auto part = static_cast<std::size_t>(value % kScale);
  if constexpr (kDecimals == 3) {
    *out++ = static_cast<char>('0' + part / 100);
    part %= 100;
  }
  std::memcpy(out, kDigitPairs + part * 2, 2);
  return out + 2;
}

// A sign, a fixed number and ";": at most 23 characters, within the line's spare bytes.
template <std::size_t kDecimals>
char* PutFixedField(char* out, std::uint64_t value, bool negative) {
  constexpr std::uint64_t kScale = kDecimals == 2 ? 100 : 1000;
  *out = '-';
  out += negative ? 1 : 0;
  if (std::endian::native == std::endian::little && value < kShortWholeLimit * kScale) {
    out = PutShortFixed<kDecimals>(out, value);
  } else {
    out = PutFixed<kDecimals>(out, value);
  }
  *out++ = ';';
  return out;
}

constexpr std::uint64_t kLargestQuantity = 9999999999;  // kQuantityLimit digits

}  // namespace

char* PutAmount(char* out, std::uint64_t kopecks, bool negative) {
  return PutFixedField<kAmountDecimals>(out, kopecks, negative);
}

char* PutQuantity(char* out, std::uint64_t thousandths, bool negative) {
  if (thousandths <= kLargestQuantity) return PutFixedField<kQuantityDecimals>(out, thousandths, negative);
  *out = '-';
  out += negative ? 1 : 0;
  std::memcpy(out, "0.000;", 6);
  return out + 6;
}

std::string_view CounterText::Changed(std::uint64_t value) {
  if (size_ != 0 && value != 0 && value == value_ + 1) {
    char& last = digits_[kEnd - 1];
    if (last != '9') {
      ++last;
    } else {
      Step();
    }
  } else {
    char text[24];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    size_ = static_cast<std::size_t>(end - text);
    std::memcpy(digits_ + kEnd - size_, text, size_);
  }
  value_ = value;
  return {digits_ + kEnd - size_, size_};
}

void CounterText::Step() {
  char* const first = digits_ + kEnd - size_;
  for (char* digit = digits_ + kEnd; digit != first;) {
    if (*--digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  first[-1] = '1';  // all nines: one digit more, which a 64-bit value always has room for
  ++size_;
}

ReportLine& ReportLine::Number(std::uint64_t value) {
  const auto [end, error] = std::to_chars(out_.end(), out_.limit(), value);
  if (error == std::errc()) out_.Grow(static_cast<std::size_t>(end - out_.end()));
  out_.Push(';');
  return *this;
}

ReportLine& ReportLine::Unpadded(std::string_view digits) {
  const auto significant = WithoutLeadingZeros(digits);
  return Field(significant.empty() ? std::string_view("0") : significant);
}

ReportLine& ReportLine::Amount(std::string_view kopeckDigits, bool negative) {
  std::uint64_t value = 0;
  if (ParseDigits(kopeckDigits, value)) return Amount(value, negative);
  if (negative) out_.Push('-');
  if (kopeckDigits.size() <= kPriceInputLimit && AllDigits(kopeckDigits)) {
    AppendWithPoint(out_, WithoutLeadingZeros(kopeckDigits), kAmountDecimals);
  } else {
    std::string text;
    PriceToText(kopeckDigits, text);
    out_.Append(text);
  }
  out_.Push(';');
  return *this;
}

ReportLine& ReportLine::Amount(std::uint64_t kopecks, bool negative) {
  out_.EndAt(PutAmount(out_.end(), kopecks, negative));
  return *this;
}

ReportLine& ReportLine::Quantity(std::uint64_t thousandths, bool negative) {
  out_.EndAt(PutQuantity(out_.end(), thousandths, negative));
  return *this;
}

ReportLine& ReportLine::Quantity(std::string_view thousandthDigits, bool negative) {
  std::uint64_t value = 0;
  if (ParseDigits(thousandthDigits, value)) return Quantity(value, negative);
  if (negative) out_.Push('-');
  const auto significant = WithoutLeadingZeros(thousandthDigits);
  if (thousandthDigits.size() <= kQuantityInputLimit && AllDigits(thousandthDigits)) {
    if (significant.size() > kQuantityLimit) {
      out_.Append("0.000");
    } else {
      AppendWithPoint(out_, significant, kQuantityDecimals);
    }
  } else {
    std::string text;
    QuantityToText(thousandthDigits, text);
    out_.Append(text);
  }
  out_.Push(';');
  return *this;
}

}  // namespace lmk
