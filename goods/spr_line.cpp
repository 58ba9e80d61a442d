/*
 * Parses the lines of a ".spr" goods file: semicolon-separated record lines become fixed-width
 * record images, and '*' tax lines fill a table that maps each tax group to four tax characters.
 * ParseSprLine checks the field count, then each field's length, then its content. It builds the
 * image with the group's taxes as the table holds them at that moment, so a tax line affects only
 * the record lines read after it. Numeric fields are right-aligned and padded with '0'.
 */
#include "spr_line.h"

#include <algorithm>
#include <vector>

#include "digits.h"
#include "goods_file_reader.h"
#include "goods_image.h"
#include "goods_record.h"

namespace lmk {

namespace {

// The most price digits allowed before the point; two kopeck digits always follow.
constexpr std::size_t kWholeDigits = 8;
constexpr std::size_t kTaxGroupWidth = 8;
constexpr std::size_t kTaxGroupEnd = 8;     // the first ';' of a tax line, at 1..8
constexpr std::size_t kTaxTextEnd = 100;    // its second ';', at most here

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The character at `i`, or 0 past the end: a missing character is no digit, no marker.
char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Splits on every ';' with no quoting: n separators give n+1 fields, empty ones included. For
// example, "1;;2" gives "1", "" and "2".
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ';') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

// Right-aligned in `width` with '0': leading blanks count as zeros, a blank after a digit
// stays and makes the field bad data.
std::string NumberField(std::string_view text, std::size_t width) {
  std::string field(text);
  // For example, " 12" with width 5 gives "00012"; "1 2" keeps its blank and later fails the digit
  // check.
  for (char& c : field) {
    if (c != ' ') break;
    c = '0';
  }
  // A text longer than width is kept whole, so callers check lengths first.
  if (field.size() < width) field.insert(0, width - field.size(), '0');
  return field;
}

std::string NameField(std::string_view text) {
  // The name is cut or blank-padded to exactly kName characters.
  std::string name(text.substr(0, goods_width::kName));
  name.resize(goods_width::kName, ' ');
  return name;
}

bool TakenFieldCount(std::string_view line, std::size_t separators) {
  // 17 separators always pass; 16 pass only when a digit follows the last ';', so a 16-separator
  // line ending in ';' is refused.
  if (separators == 17) return true;
  if (separators != 16) return false;
  const std::size_t last = line.rfind(';');
  return IsDigit(At(line, last + 1));
}

}  // namespace

std::array<char, 4>& TaxGroupTable::Taxes(long group) {
  // try_emplace leaves an existing entry untouched, so only a new group starts at all '0'.
  return groups_.try_emplace(group, std::array<char, 4>{'0', '0', '0', '0'}).first->second;
}

std::string TaxGroupTable::TaxesOf(long group) const {
  const auto found = groups_.find(group);
  if (found == groups_.end()) return "0000";
  return std::string(found->second.begin(), found->second.end());
}

std::string SprPrice(std::string_view field) {
  const std::size_t point = field.find('.');
  // Without a point, up to 8 whole digits are taken and "00" kopecks added. For example, "125"
  // gives "00000125" followed by "00".
  if (point == std::string_view::npos) {
    if (field.size() > kWholeDigits) return {};
    return NumberField(field, kWholeDigits) + "00";
  }
  const std::string_view whole = field.substr(0, point);
  if (whole.size() > kWholeDigits) return {};
  std::string digits(whole);
  // Exactly two fraction characters are read; a missing or non-digit one becomes '0', and any
  // further ones are ignored. For example, "12.5" gives "1250", then padded to kPrice.
  for (std::size_t i = 1; i <= 2; ++i) {
    const char c = At(field, point + i);
    digits.push_back(IsDigit(c) ? c : '0');
  }
  return NumberField(digits, goods_width::kPrice);
}

SprLine ParseSprLine(std::string_view line, const TaxGroupTable& table, std::string& image) {
  // A line that does not start with a digit is either the clear marker or not a record at all.
  if (!IsDigit(At(line, 0))) return IsClearMarker(line) ? kSprClearMarker : kSprNotRecord;
  const std::string_view counted = line.substr(0, kGoodsLineLimit);
  const auto separators = static_cast<std::size_t>(std::count(counted.begin(), counted.end(), ';'));
  if (!TakenFieldCount(line, separators)) return kSprFieldCount;
  const auto fields = Fields(line);
  // Lengths are checked before padding, because NumberField never shortens a field.
  if (fields[0].size() > goods_width::kCode || fields[1].size() > goods_width::kBarcode) return kSprTooLong;
  const std::string code = NumberField(fields[0], goods_width::kCode);
  const std::string barcode = NumberField(fields[1], goods_width::kBarcode);
  if (!IsDigitRun(barcode) || !IsDigitRun(code)) return kSprBadContent;
  // The price field may have 11 characters (8 whole digits, the point and 2 kopeck digits);
  // SprPrice then refuses more than 8 whole digits.
  if (fields[4].size() > 11 || fields[8].size() > goods_width::kDepartment || fields[10].size() > kTaxGroupWidth) {
    return kSprTooLong;
  }
  const std::string price = SprPrice(fields[4]);
  if (price.empty()) return kSprTooLong;
  const std::string department = NumberField(fields[8], goods_width::kDepartment);
  const std::string group = NumberField(fields[10], kTaxGroupWidth);
  const auto departmentValue = DigitsValue(department);
  // A department above kLastDepartment counts as bad content, not as too long.
  if (!IsDigitRun(price) || !departmentValue || *departmentValue > kLastDepartment ||
      !IsDigitRun(group)) {
    return kSprBadContent;
  }
  // The image is the live mark '7', then barcode, code, name, price, department, and the four tax
  // characters of the line's group.
  image = "7" + barcode + code + NameField(fields[2]) + price + department +
          table.TaxesOf(std::stol(group));
  return kSprRecord;
}

void ParseTaxLine(std::string_view line, TaxGroupTable& table) {
  if (At(line, 0) != '*') return;
  // The group ends at the first ';' in positions 1..8, and the text ends at the next ';', at most
  // at position 100. For example, "*3;text;2;1" gives group 3, slot '2' at second+1 and tax '1' at
  // second+3.
  const std::size_t first = line.substr(0, kTaxGroupEnd + 1).find(';', 1);
  if (first == std::string_view::npos) return;
  const std::size_t second = line.substr(0, kTaxTextEnd + 1).find(';', first + 1);
  if (second == std::string_view::npos) return;
  const char slot = At(line, second + 1);
  const char tax = At(line, second + 3);
  if (slot < '1' || slot > '4' || tax < '1' || tax > '4') return;
  long group = 0;
  // The group's digits are read up to the first non-digit, so an empty group reads as 0.
  for (std::size_t i = 1; i < first && IsDigit(line[i]); ++i) group = group * 10 + (line[i] - '0');
  // slot is 1..4 here, so Set writes array index 0..3.
  table.Set(group, slot - '0', tax);
}

}  // namespace lmk
