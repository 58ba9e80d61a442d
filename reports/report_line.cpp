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

// Puts the last two digits of `value` before `first` and drops them from `value`.
char* PutPair(char* first, std::uint64_t& value) {
  const auto pair = static_cast<std::size_t>(value % 100) * 2;
  value /= 100;
  *--first = kDigitPairs[pair + 1];
  *--first = kDigitPairs[pair];
  return first;
}

// `value` with at least kDecimals + 1 digits and a point before the last kDecimals: the
// form AppendWithPoint gives its digits, without reading them back from text.
template <std::size_t kDecimals>
void AppendFixed(LineText& out, std::uint64_t value) {
  static_assert(kDecimals == 2 || kDecimals == 3);
  constexpr std::size_t kLongest = 21;  // 20 digits and the point
  // Built from the right; the whole window is copied at once, the line keeps the text part.
  char text[2 * kLongest]{};
  char* const end = text + kLongest;
  char* first = end;
  if constexpr (kDecimals == 3) {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  first = PutPair(first, value);
  *--first = '.';
  while (value >= 100) first = PutPair(first, value);
  if (value >= 10) {
    first = PutPair(first, value);
  } else {
    *--first = static_cast<char>('0' + value);
  }
  const auto size = static_cast<std::size_t>(end - first);
  if (static_cast<std::size_t>(out.limit() - out.end()) >= kLongest) {
    std::memcpy(out.end(), first, kLongest);
    out.Grow(size);
  } else {
    out.Append(std::string_view(first, size));
  }
}

constexpr std::uint64_t kLargestQuantity = 9999999999;  // kQuantityLimit digits

}  // namespace

std::string_view CounterText::Of(std::uint64_t value) {
  if (size_ != 0 && value != 0 && value == value_ + 1) {
    char& last = digits_[sizeof digits_ - 1];
    if (last != '9') {
      ++last;
    } else {
      Step();
    }
  } else {
    char text[24];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    size_ = static_cast<std::size_t>(end - text);
    std::memcpy(std::end(digits_) - size_, text, size_);
  }
  value_ = value;
  return {std::end(digits_) - size_, size_};
}

void CounterText::Step() {
  char* const first = std::end(digits_) - size_;
  for (char* digit = std::end(digits_); digit != first;) {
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
  if (negative) out_.Push('-');
  std::uint64_t value = 0;
  if (ParseDigits(kopeckDigits, value)) {
    AppendFixed<kAmountDecimals>(out_, value);
  } else if (kopeckDigits.size() <= kPriceInputLimit && AllDigits(kopeckDigits)) {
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
  if (negative) out_.Push('-');
  AppendFixed<kAmountDecimals>(out_, kopecks);
  out_.Push(';');
  return *this;
}

ReportLine& ReportLine::Quantity(std::uint64_t thousandths, bool negative) {
  if (negative) out_.Push('-');
  if (thousandths > kLargestQuantity) {
    out_.Append("0.000");
  } else {
    AppendFixed<kQuantityDecimals>(out_, thousandths);
  }
  out_.Push(';');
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
