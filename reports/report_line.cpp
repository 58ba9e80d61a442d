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

}  // namespace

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
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), kopecks).ptr;
  return Amount(std::string_view(digits, static_cast<std::size_t>(end - digits)), negative);
}

ReportLine& ReportLine::Quantity(std::string_view thousandthDigits, bool negative) {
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
