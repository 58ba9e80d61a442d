#include "record_conversion.h"

#include <array>

#include "exact_amounts.h"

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
    {'Z', "40", Kind::kReceiptEnd, Sign::kInReturn, kReceiptEndLength, false},
    {'A', "56", Kind::kClosing, Sign::kNever, 12, false},
}};

constexpr std::size_t kTypePosition = 6;

const TypeRule* FindRule(std::string_view record) {
  if (record.size() <= kTypePosition) return nullptr;
  for (const auto& rule : kTypeRules) {
    if (rule.type == record[kTypePosition]) return &rule;
  }
  return nullptr;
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

std::string Signed(bool negative, std::string text) {
  if (negative) text.insert(0, 1, '-');
  return text;
}

// Builds one report line: every field followed by ";".
class LineBuilder {
 public:
  explicit LineBuilder(std::string& out) : out_(out) { out_.clear(); }
  LineBuilder& Field(std::string_view text) {
    out_.append(text);
    out_.push_back(';');
    return *this;
  }

 private:
  std::string& out_;
};

struct Common {
  const ReceiptStamp& stamp;
  std::string_view terminal;
  std::string receipt;
};

// Fields 0-6 with the next line number.
LineBuilder Head(std::string& out, CarriedState& state, const Common& common,
                 std::string_view code) {
  LineBuilder line(out);
  line.Field(NumberDigits(++state.lineNumber))
      .Field(common.stamp.date)
      .Field(common.stamp.time)
      .Field(code)
      .Field(common.terminal)
      .Field(common.receipt)
      .Field(common.stamp.operatorNumber);
  return line;
}

int ConvertGoods(std::string_view record, const TypeRule& rule, const Common& common,
                 CarriedState& state, ConvertedLines& lines) {
  const auto price = record.substr(12, 10);
  const auto quantity = record.substr(22, 6);
  const std::string department = Unpadded(record.substr(28, 2));
  if (rule.type == 'S' || rule.type == 'K') state.returnReceipt = false;
  if (rule.type == 'R' || rule.type == 'V') state.returnReceipt = true;
  const bool negative = Negative(rule.sign, state.returnReceipt);
  std::string amount;
  const auto priceValue = DigitsNumber(price);
  const auto quantityValue = DigitsNumber(quantity);
  if (priceValue && quantityValue) {
    amount = Signed(negative, AmountText(NumberDigits(GoodsAmount(*priceValue, *quantityValue))));
  }
  Head(lines.main, state, common, rule.code)
      .Field(rule.goodsCode ? Unpadded(record.substr(30, 8)) : std::string())
      .Field(department)
      .Field(AmountText(price))
      .Field(Signed(negative, QuantityText(quantity)))
      .Field(amount);
  state.lastDepartment = department;
  return kMainLine;
}

int ConvertAdjustment(std::string_view record, const TypeRule& rule, const Common& common,
                      CarriedState& state, ConvertedLines& lines) {
  const auto amount = record.substr(12, 10);
  const std::string asQuantity = QuantityText(std::string(amount) + '0');
  const std::string value = Signed(Negative(rule.sign, state.returnReceipt), AmountText(amount));
  Head(lines.main, state, common, rule.code)
      .Field("")
      .Field(state.lastDepartment)
      .Field("0.00")
      .Field(asQuantity)
      .Field(value);
  Head(lines.second, state, common, "70").Field("").Field("0").Field("0.00").Field(asQuantity).Field(value);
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

int ConvertReceiptEnd(std::string_view record, const TypeRule& rule, const Common& common,
                      CarriedState& state, ConvertedLines& lines) {
  const auto amount = DigitsNumber(record.substr(24, 10));
  const auto rateDigits = record.substr(88, 4);
  const auto rate = DigitsNumber(rateDigits);
  if (!amount || !rate) return kUnknownRecord;
  const std::size_t group = FoundTaxGroup(record);
  const std::string groupText = NumberDigits(group) + ".000";
  const auto foundAmount = record.substr(34 + (group == 0 ? 0 : group - 1) * 10, 10);
  const bool negative = Negative(rule.sign, state.returnReceipt);

  std::uint64_t tax = *rate == 0 ? 0 : TaxAmount(*amount, *rate);
  if (NumberDigits(tax).size() > 10) tax = 0;
  const std::string net = tax > *amount ? AmountText(foundAmount) : AmountText(NumberDigits(*amount - tax));

  Head(lines.main, state, common, rule.code)
      .Field("")
      .Field("0")
      .Field(AmountText(record.substr(74, 10)))
      .Field(groupText)
      .Field(Signed(negative, AmountText(record.substr(34, 10))));
  Head(lines.second, state, common, "55").Field("").Field("0").Field("0.00").Field("0.000").Field(Signed(negative, net));
  lines.tax1.clear();
  lines.tax2.clear();
  if (*rate != 0) {
    const std::string rateText = QuantityText(std::string(rateDigits) + '0');
    const std::string taxText = Signed(negative, AmountText(NumberDigits(tax)));
    Head(lines.tax1, state, common, "37").Field("").Field("0").Field("0.00").Field(rateText).Field(taxText);
    Head(lines.tax2, state, common, "71").Field("").Field("0").Field("0.00").Field(rateText).Field(taxText);
  }
  return kReceiptEndLines;
}

int ConvertClosing(const TypeRule& rule, const Common& common, CarriedState& state,
                   ConvertedLines& lines) {
  Head(lines.main, state, common, rule.code).Field("").Field("0").Field("0.00").Field("0.000").Field("0.00");
  return kMainLine;
}

}  // namespace

std::string_view RecordText(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool ReadReceiptStamp(std::string_view record, ReceiptStamp& stamp) {
  if (record.size() < kReceiptEndLength) return false;
  stamp.date.assign(record.substr(16, 2)).append(".").append(record.substr(18, 2)).append(".20").append(record.substr(20, 2));
  stamp.time.assign(record.substr(12, 2)).append(":").append(record.substr(14, 2)).append(":00");
  stamp.operatorNumber = Unpadded(record.substr(22, 2));
  return true;
}

int ConvertRecord(std::string_view record, const ReceiptStamp& stamp, std::string_view terminal,
                  CarriedState& state, ConvertedLines& lines) {
  const TypeRule* rule = FindRule(record);
  if (!rule || record.size() < rule->length) return kUnknownRecord;
  const Common common{stamp, terminal, Unpadded(record.substr(7, 5))};
  switch (rule->kind) {
    case Kind::kGoods: return ConvertGoods(record, *rule, common, state, lines);
    case Kind::kAdjustment: return ConvertAdjustment(record, *rule, common, state, lines);
    case Kind::kReceiptEnd: return ConvertReceiptEnd(record, *rule, common, state, lines);
    case Kind::kClosing: return ConvertClosing(*rule, common, state, lines);
  }
  return kUnknownRecord;
}

}  // namespace lmk
