#include "record_conversion.h"

#include <array>

#include "exact_amounts.h"
#include "report_line.h"

namespace lmk {

namespace {

enum class Kind { kGoods, kAdjustment, kReceiptEnd, kClosing };
// When a line's value carries "-".
enum class Sign { kNever, kAlways, kInSale, kInReturn };

struct TypeRule {
  char type;
  std::string_view code;
  Kind kind;
  Sign sign;
  std::size_t length;  // the record reads up to position length - 1
  bool goodsCode;
  std::size_t unreadFirst = 0;  // positions unreadFirst .. unreadEnd - 1 are not read
  std::size_t unreadEnd = 0;
};

constexpr std::array<TypeRule, 12> kTypeRules{{
    {'S', "1", Kind::kGoods, Sign::kNever, 30, false},
    {'K', "11", Kind::kGoods, Sign::kNever, 38, true},
    {'R', "3", Kind::kGoods, Sign::kAlways, 30, false},
    {'V', "13", Kind::kGoods, Sign::kAlways, 38, true},
    {'C', "2", Kind::kGoods, Sign::kInSale, 30, false},
    {'T', "12", Kind::kGoods, Sign::kInSale, 38, true},
    {'D', "15", Kind::kAdjustment, Sign::kInReturn, 22, false},
    {'N', "16", Kind::kAdjustment, Sign::kInReturn, 22, false},
    {'M', "10", Kind::kAdjustment, Sign::kInSale, 22, false},
    {'X', "15", Kind::kAdjustment, Sign::kInSale, 22, false},
    {'Z', "40", Kind::kReceiptEnd, Sign::kInReturn, kReceiptEndLength, false, 84, 88},
    {'A', "56", Kind::kClosing, Sign::kNever, 12, false},
}};

constexpr std::size_t kTypePosition = 6;
constexpr std::size_t kReceiptNumberPosition = 7;  // the first position every type reads
constexpr std::uint64_t kLargestAmount = 9999999999;  // ten digits

// The rule of each type letter, by its byte: one look-up per record.
constexpr auto kRuleOfType = [] {
  std::array<const TypeRule*, 256> rules{};
  for (const auto& rule : kTypeRules) rules[static_cast<unsigned char>(rule.type)] = &rule;
  return rules;
}();

const TypeRule* FindRule(std::string_view record) {
  if (record.size() <= kTypePosition) return nullptr;
  return kRuleOfType[static_cast<unsigned char>(record[kTypePosition])];
}

bool Negative(Sign sign, bool returnReceipt) {
  switch (sign) {
    case Sign::kAlways: return true;
    case Sign::kInSale: return !returnReceipt;
    case Sign::kInReturn: return returnReceipt;
    case Sign::kNever: return false;
  }
  return false;
}
std::string_view WithoutLeadingZeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// What every line of a record shares: the stamp, and fields 4-6 joined once per record.
struct Common {
  explicit Common(const ReceiptStamp& receiptStamp) : stamp(receiptStamp) {}
  const ReceiptStamp& stamp;
  LineText terminalToOperator;
};

// Fields 0-6 with the next line number.
ReportLine Head(LineText& out, CarriedState& state, const Common& common, std::string_view code) {
  ReportLine line(out);
  line.Field(state.lineNumberText.Of(++state.lineNumber))
      .Fields(common.stamp.dateAndTime)
      .Field(code)
      .Fields(common.terminalToOperator.view());
  return line;
}

int ConvertGoods(std::string_view record, const TypeRule& rule, const Common& common,
                 CarriedState& state, ConvertedLines& lines) {
  const auto price = record.substr(12, 10);
  const auto quantity = record.substr(22, 6);
  const auto department = WithoutLeadingZeros(record.substr(28, 2));
  if (rule.type == 'S' || rule.type == 'K') state.returnReceipt = false;
  if (rule.type == 'R' || rule.type == 'V') state.returnReceipt = true;
  const bool negative = Negative(rule.sign, state.returnReceipt);
  auto line = Head(lines.main, state, common, rule.code);
  if (rule.goodsCode) {
    line.Unpadded(record.substr(30, 8));
  } else {
    line.Field("");
  }
  // Each number is read once, for its own field and for the amount.
  std::uint64_t priceValue = 0;
  std::uint64_t quantityValue = 0;
  const bool priceNumber = ParseDigits(price, priceValue);
  const bool quantityNumber = ParseDigits(quantity, quantityValue);
  line.Field(department);
  if (priceNumber) {
    line.Amount(priceValue);
  } else {
    line.Amount(price);
  }
  if (quantityNumber) {
    line.Quantity(quantityValue, negative);
  } else {
    line.Quantity(quantity, negative);
  }
  if (priceNumber && quantityNumber) {
    line.Amount(GoodsAmount(priceValue, quantityValue), negative);
  } else {
    line.Field("");  // no amount from a price or quantity that is not a number
  }
  state.lastDepartment.assign(department);
  return kMainLine;
}

// The two lines of an adjustment, from numbers or from texts that are not numbers.
template <typename Quantity, typename Amount>
void AdjustmentLines(CarriedState& state, const Common& common, std::string_view code,
                     const Quantity& quantity, const Amount& amount, bool negative,
                     ConvertedLines& lines) {
  Head(lines.main, state, common, code)
      .Field("")
      .Field(state.lastDepartment)
      .Fields("0.00;")
      .Quantity(quantity)
      .Amount(amount, negative);
  Head(lines.second, state, common, "70").Fields(";0;0.00;").Quantity(quantity).Amount(amount, negative);
}

int ConvertAdjustment(std::string_view record, const TypeRule& rule, const Common& common,
                      CarriedState& state, ConvertedLines& lines) {
  const auto amount = record.substr(12, 10);
  const bool negative = Negative(rule.sign, state.returnReceipt);
  std::uint64_t value = 0;
  if (ParseDigits(amount, value)) {
    // Kopecks read as thousandths: 12.34 gives 12.340. Ten digits times ten still fit.
    AdjustmentLines(state, common, rule.code, value * 10, value, negative, lines);
  } else {
    std::string asQuantity(amount);
    asQuantity.push_back('0');
    AdjustmentLines(state, common, rule.code, asQuantity, amount, negative, lines);
  }
  return kMainAndSecondLine;
}

bool AllZeros(std::string_view text) { return text.find_first_not_of('0') == std::string_view::npos; }

// The first tax group with an amount, 0 when none has one.
std::size_t FoundTaxGroup(std::string_view record) {
  for (std::size_t group = 0; group < 4; ++group) {
    if (!AllZeros(record.substr(34 + group * 10, 10))) return group + 1;
  }
  return 0;
}

constexpr std::string_view kGroupTexts[] = {"0.000", "1.000", "2.000", "3.000", "4.000"};

int ConvertReceiptEnd(std::string_view record, const TypeRule& rule, const Common& common,
                      CarriedState& state, ConvertedLines& lines) {
  const auto amount = DigitsNumber(record.substr(24, 10));
  const auto rateDigits = record.substr(88, 4);
  const auto rate = DigitsNumber(rateDigits);
  if (!amount || !rate) return kUnknownRecord;
  const std::size_t group = FoundTaxGroup(record);
  const auto foundAmount = record.substr(34 + (group == 0 ? 0 : group - 1) * 10, 10);
  const bool negative = Negative(rule.sign, state.returnReceipt);

  std::uint64_t tax = *rate == 0 ? 0 : TaxAmount(*amount, *rate);
  if (tax > kLargestAmount) tax = 0;

  Head(lines.main, state, common, rule.code)
      .Fields(";0;")
      .Amount(record.substr(74, 10))
      .Field(kGroupTexts[group])
      .Amount(record.substr(34, 10), negative);
  auto second = Head(lines.second, state, common, "55").Fields(";0;0.00;0.000;");
  if (tax > *amount) {
    second.Amount(foundAmount, negative);
  } else {
    second.Amount(*amount - tax, negative);
  }
  lines.tax1.clear();
  lines.tax2.clear();
  if (*rate != 0) {
    std::string rateText(rateDigits);
    rateText.push_back('0');  // a percentage with two decimals: 1800 gives 18.000
    Head(lines.tax1, state, common, "37").Fields(";0;0.00;").Quantity(rateText).Amount(tax, negative);
    Head(lines.tax2, state, common, "71").Fields(";0;0.00;").Quantity(rateText).Amount(tax, negative);
  }
  return kReceiptEndLines;
}

int ConvertClosing(const TypeRule& rule, const Common& common, CarriedState& state,
                   ConvertedLines& lines) {
  Head(lines.main, state, common, rule.code).Fields(";0;0.00;0.000;0.00;");
  return kMainLine;
}

// No early exit: the loop stays a plain reduction that the compiler vectorizes.
bool HoldsSeparator(std::string_view text) {
  bool found = false;
  for (const char c : text) found |= (c == ';') | (c == '\r');
  return found;
}

// The part of `record` from `first` up to `end`, clipped to the record.
std::string_view Span(std::string_view record, std::size_t first, std::size_t end) {
  if (first >= record.size() || first >= end) return {};
  return record.substr(first, end - first);
}

}  // namespace

bool FitsReportFields(std::string_view record) {
  const TypeRule* rule = FindRule(record);
  if (!rule) return !HoldsSeparator(record);  // it cannot convert anyway
  if (rule->unreadEnd == 0) return !HoldsSeparator(Span(record, kReceiptNumberPosition, rule->length));
  return !HoldsSeparator(Span(record, kReceiptNumberPosition, rule->unreadFirst)) &&
         !HoldsSeparator(Span(record, rule->unreadEnd, rule->length));
}

std::string_view RecordText(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool ReadReceiptStamp(std::string_view record, ReceiptStamp& stamp) {
  if (record.size() < kReceiptEndLength) return false;
  const char* r = record.data();
  // "DD.MM.20YY;HH:MM:00;" once; the date and the time are its parts.
  const char joined[] = {r[16], r[17], '.', r[18], r[19], '.', '2', '0', r[20], r[21], ';',
                         r[12], r[13], ':', r[14], r[15], ':', '0', '0', ';'};
  const std::string_view text(joined, sizeof joined);
  stamp.date.assign(text.substr(0, 10));
  stamp.time.assign(text.substr(11, 8));
  stamp.operatorNumber.assign(WithoutLeadingZeros(record.substr(22, 2)));
  stamp.dateAndTime.assign(text);
  return true;
}

int ConvertRecord(std::string_view record, const ReceiptStamp& stamp, std::string_view terminal,
                  CarriedState& state, ConvertedLines& lines) {
  const TypeRule* rule = FindRule(record);
  if (!rule || record.size() < rule->length) return kUnknownRecord;
  Common common(stamp);
  ReportLine(common.terminalToOperator).Field(terminal).Unpadded(record.substr(7, 5)).Field(stamp.operatorNumber);
  switch (rule->kind) {
    case Kind::kGoods: return ConvertGoods(record, *rule, common, state, lines);
    case Kind::kAdjustment: return ConvertAdjustment(record, *rule, common, state, lines);
    case Kind::kReceiptEnd: return ConvertReceiptEnd(record, *rule, common, state, lines);
    case Kind::kClosing: return ConvertClosing(*rule, common, state, lines);
  }
  return kUnknownRecord;
}

}  // namespace lmk
