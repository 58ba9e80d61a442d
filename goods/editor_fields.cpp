/*
 * Turns what the user typed into the six editor fields into stored record values, and shows stored
 * values back in those fields. kFields ties each edit control to a record member, a show function
 * that formats the stored text for the field, and a check that gives either the value to store or
 * a refusal message. EditorFields hands this table, in price-first order, to the editor model. The
 * code, barcode and department fields share one rule-driven check, while price, name and taxes
 * each have their own.
 */
#include "editor_fields.h"

#include <algorithm>

#include "cp1251.h"
#include "digits.h"

namespace lmk {

namespace {

constexpr std::size_t kWholeDigits = 8;
constexpr std::size_t kMostWholeDigits = 9;
// Eleven characters are eight whole digits, the point and two kopecks, as in "12345678.90"; a
// ninth whole digit is accepted only without a point, through WholeUnits.
constexpr std::size_t kLongestPointedPrice = 11;
constexpr std::size_t kKopeckDigits = 2;

bool AllZeros(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

EditorFieldCheck Refused(std::string message) { return {std::move(message), {}}; }
EditorFieldCheck Accepted(std::string_view value) { return {std::nullopt, std::string(value)}; }

// Handles a price with no kopeck part: the digits are laid into the whole-digit field and "00" is
// appended for the kopecks. Empty, non-digit or longer-than-nine text gives nullopt.
std::optional<std::string> WholeUnits(std::string_view digits) {
  if (digits.empty() || digits.size() > kMostWholeDigits || !AllDigits(digits)) {
    return std::nullopt;
  }
  return DigitField(digits, kWholeDigits) + "00";
}

// Shows a digit field without its leading zeros; all zeros show "0".
std::string Stripped(const std::string& value) {
  std::string shown = value;
  StripLeadingZeros(shown, '0');
  return shown;
}

// Uses PriceToText's text when it returns 0, and shows the stored text unchanged otherwise.
std::string AsPrice(const std::string& value) {
  std::string shown;
  return PriceToText(value, shown) == 0 ? shown : value;
}

std::string AsIs(const std::string& value) { return value; }

EditorFieldCheck CheckPrice(std::string_view typed) {
  if (const auto value = EditorPriceValue(typed)) return Accepted(*value);
  return Refused(cp1251("Неверный формат или значение в поле 'Цена'"));
}

// Never refuses: the name is cut to kName characters and padded with spaces to that width.
EditorFieldCheck CheckName(std::string_view typed) {
  std::string name(typed.substr(0, goods_width::kName));
  name.resize(goods_width::kName, ' ');
  return Accepted(name);
}

// A field of digits: too long or empty, not digits, and optionally all zeros or too large.
struct DigitRule {
  std::size_t longest;
  std::string formatMessage;
  std::string valueMessage;
  std::string zeroMessage;  // empty: zero is a value like any other
  int largest;              // -1: no bound beyond the length
};

// The checks run in a fixed order, so the first one that fails picks the message: length (empty
// counts as a format error), then digits, then all zeros when the rule refuses zero, then the
// numeric bound. A value DigitsValue cannot give counts as 0 against the bound.
EditorFieldCheck CheckDigits(std::string_view typed, const DigitRule& rule) {
  if (typed.empty() || typed.size() > rule.longest) return Refused(rule.formatMessage);
  if (!AllDigits(typed)) return Refused(rule.valueMessage);
  if (!rule.zeroMessage.empty() && AllZeros(typed)) return Refused(rule.zeroMessage);
  if (rule.largest >= 0 && DigitsValue(typed).value_or(0) > rule.largest) {
    return Refused(rule.valueMessage);
  }
  return Accepted(typed);
}

EditorFieldCheck CheckCode(std::string_view typed) {
  static const DigitRule rule{goods_width::kCode, cp1251("Неверный формат в поле 'Код'"),
                              cp1251("Неверное значение в поле 'Код'"),
                              cp1251("Нулевое значение в поле 'Код'"), -1};
  return CheckDigits(typed, rule);
}

EditorFieldCheck CheckBarcode(std::string_view typed) {
  static const DigitRule rule{goods_width::kBarcode, cp1251("Неверный формат в поле 'Штрих-код'"),
                              cp1251("Неверное значение в поле 'Штрих-код'"),
                              cp1251("Нулевое значение в поле 'Штрих-код'"), -1};
  return CheckDigits(typed, rule);
}

// Zero is a valid department, so the zero message is empty, and the value may not exceed
// kLastDepartment.
EditorFieldCheck CheckDepartment(std::string_view typed) {
  static const DigitRule rule{goods_width::kDepartment, cp1251("Неверный формат в поле 'Отдел'"),
                              cp1251("Неверное значение в поле 'Отдел'"), "",
                              kLastDepartment};
  return CheckDigits(typed, rule);
}

// Only nonzero slots must differ: "1020" passes because the repeated '0' is skipped, while "1120"
// finds its second '1' and fails.
bool HasDuplicateTax(std::string_view taxes) {
  for (std::size_t i = 0; i < taxes.size(); ++i) {
    if (taxes[i] != '0' && taxes.find(taxes[i], i + 1) != std::string_view::npos) return true;
  }
  return false;
}

EditorFieldCheck CheckTaxes(std::string_view typed) {
  if (typed.size() != goods_width::kTaxes) return Refused(cp1251("Неверный формат в поле 'Налоги'"));
  const bool slotsValid =
      std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '4'; });
  if (!slotsValid) return Refused(cp1251("Неверное значение в поле 'Налоги'"));
  if (HasDuplicateTax(typed)) return Refused(cp1251("Дублирующиеся налоги"));
  return Accepted(typed);
}

using G = GoodsRecord;
using F = GoodsEditorForm;

// Save checks and stores the fields in this order, so price comes first; kept is each field's
// index into the kept texts.
constexpr EditorField kFields[] = {
    {"Edit2", 1, &F::Edit2, &G::price, AsPrice, CheckPrice},
    {"Edit1", 0, &F::Edit1, &G::name, AsIs, CheckName},
    {"Edit3", 2, &F::Edit3, &G::code, Stripped, CheckCode},
    {"Edit4", 3, &F::Edit4, &G::barcode, Stripped, CheckBarcode},
    {"Edit5", 4, &F::Edit5, &G::department, Stripped, CheckDepartment},
    {"Edit6", 5, &F::Edit6, &G::taxes, AsIs, CheckTaxes},
};

}  // namespace

std::span<const EditorField> EditorFields() { return kFields; }

// Commas become points, so "12,50" and "12.50" read alike: whole is "12", kopecks is "50", and the
// result is DigitField("1250", kPrice). "12." has an empty kopeck part and is treated as whole
// units.
std::optional<std::string> EditorPriceValue(std::string_view typed) {
  std::string text(typed);
  std::replace(text.begin(), text.end(), ',', '.');
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return WholeUnits(text);
  if (text.size() > kLongestPointedPrice) return std::nullopt;
  const std::string_view whole = std::string_view(text).substr(0, point);
  const std::string_view kopecks = std::string_view(text).substr(point + 1);
  if (kopecks.empty()) return WholeUnits(whole);
  // A second point, or a kopeck part that is not two digits, is no price.
  if (kopecks.size() != kKopeckDigits || !AllDigits(kopecks) || !AllDigits(whole)) {
    return std::nullopt;
  }
  return DigitField(std::string(whole) + std::string(kopecks), goods_width::kPrice);
}

}  // namespace lmk
