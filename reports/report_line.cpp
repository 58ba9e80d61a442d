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

// `value` with at least decimals + 1 digits and a point before the last `decimals`: the
// form AppendWithPoint gives its digits, without reading them back from text.
void AppendFixed(LineText& out, std::uint64_t value, std::size_t decimals) {
  char text[24];
  char* const end = std::end(text);
  char* first = end;
  std::size_t count = 0;
  do {
    if (count == decimals) *--first = '.';
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
    ++count;
  } while (value != 0 || count <= decimals);
  out.Append(std::string_view(first, static_cast<std::size_t>(end - first)));
}

constexpr std::uint64_t kLargestQuantity = 9999999999;  // kQuantityLimit digits

}  // namespace

std::string_view CounterText::Of(std::uint64_t value) {
  if (size_ != 0 && value != 0 && value == value_ + 1) {
    Step();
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
    AppendFixed(out_, value, kAmountDecimals);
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
  AppendFixed(out_, kopecks, kAmountDecimals);
  out_.Push(';');
  return *this;
}

ReportLine& ReportLine::Quantity(std::uint64_t thousandths, bool negative) {
  if (negative) out_.Push('-');
  if (thousandths > kLargestQuantity) {
    out_.Append("0.000");
  } else {
    AppendFixed(out_, thousandths, kQuantityDecimals);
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
