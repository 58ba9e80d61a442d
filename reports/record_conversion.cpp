/*
 * Converts one fixed-position journal record into semicolon-separated report lines. The type
 * letter at position 6 picks a rule from a table, and the rule's kind picks a converter. Each
 * converter writes a head (line number, the receipt's date and time, code, terminal, receipt and
 * operator) followed by fields of its own. CarriedState holds the line number, whether the receipt
 * is a return, and the last goods department from one record to the next, so records must be
 * converted in journal order. The checks FitsReportFields and FindRecordFault use the same rules
 * to tell beforehand which records would fail. Functions named InPlace need the record to lie in
 * storage with kRecordSlack readable bytes behind it; the others copy it first.
 */
#include "record_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "exact_amounts.h"
#include "padded_fields.h"
#include "report_line.h"

// The lines are built in place with moves of fixed sizes: every piece is short, and a
// line of pieces stays far below LineText::kCapacity, so the pieces are written at a raw
// position and the line's length is set once. The records lie in storage with
// kRecordSlack readable bytes behind them, so fixed fields are read as whole words.

namespace lmk {

namespace {

using namespace padded;

// The spare bytes must cover a kSlack-byte padded move and a 16-byte load begun at any read
// position.
static_assert(kRecordSlack >= LineText::kSlack && kRecordSlack >= 16);

enum class RecordKind { kGoods, kAdjustment, kReceiptEnd, kClosing };
// When a line's value carries "-".
enum class Sign { kNever, kAlways, kInSale, kInReturn };

// A record of seven bytes or fewer has no type letter to look up.
constexpr std::size_t kTypePosition = 6;
constexpr std::size_t kReceiptNumberPosition = 7;  // the first position every type reads
constexpr std::uint64_t kLargestAmount = 9999999999;  // ten digits

// A short constant with its ";", kept in LineText::kSlack bytes so that it is copied in one
// move.
struct Piece {
  char text[LineText::kSlack];
  // Counts the text only; the zero bytes behind it are copied too and then overwritten by the next
  // piece.
  std::size_t size;
};

// Compile-time only: a text longer than kSlack would index past the array and fail to compile, so
// every piece fits one move.
consteval Piece MakePiece(std::string_view text) {
  Piece piece{};
  for (std::size_t i = 0; i < text.size(); ++i) piece.text[i] = text[i];
  piece.size = text.size();
  return piece;
}

// Writes all kSlack bytes but advances by the size alone: "2;" advances two.
char* Put(char* out, const Piece& piece) { return PutPadded(out, piece.text, piece.size); }

// The positions a type reads, in chunks of 16 from position 7: bit i of chunk k stands for
// position 7 + 16k + i.
using ReadMask = std::array<std::uint16_t, 6>;

struct TypeRule {
  char type;
  Piece code;
  RecordKind kind;
  Sign sign;
  std::size_t length;  // the record reads up to position length - 1
  bool goodsCode;
  ReadMask read;
};

// Marks each position from 7 to length - 1 as read, except those in [unreadFirst, unreadEnd). For
// 'S', length 30 marks offsets 0-22, so chunk 0 is 0xFFFF and chunk 1 is 0x007F.
consteval TypeRule Rule(char type, std::string_view code, RecordKind kind, Sign sign,
                        std::size_t length, bool goodsCode, std::size_t unreadFirst = 0,
                        std::size_t unreadEnd = 0) {
  ReadMask read{};
  for (std::size_t position = kReceiptNumberPosition; position < length; ++position) {
    if (position >= unreadFirst && position < unreadEnd) continue;
    const std::size_t offset = position - kReceiptNumberPosition;
    read[offset / 16] = static_cast<std::uint16_t>(read[offset / 16] | 1u << (offset % 16));
  }
  return {type, MakePiece(code), kind, sign, length, goodsCode, read};
}

// 'D' and 'X' share the code "15;" and differ only in when they are negative. S, R and C end at
// position 29; K, V and T also read a goods code at 30-37.
constexpr std::array<TypeRule, 12> kTypeRules{{
    Rule('S', "1;", RecordKind::kGoods, Sign::kNever, 30, false),
    Rule('K', "11;", RecordKind::kGoods, Sign::kNever, 38, true),
    Rule('R', "3;", RecordKind::kGoods, Sign::kAlways, 30, false),
    Rule('V', "13;", RecordKind::kGoods, Sign::kAlways, 38, true),
    Rule('C', "2;", RecordKind::kGoods, Sign::kInSale, 30, false),
    Rule('T', "12;", RecordKind::kGoods, Sign::kInSale, 38, true),
    Rule('D', "15;", RecordKind::kAdjustment, Sign::kInReturn, 22, false),
    Rule('N', "16;", RecordKind::kAdjustment, Sign::kInReturn, 22, false),
    Rule('M', "10;", RecordKind::kAdjustment, Sign::kInSale, 22, false),
    Rule('X', "15;", RecordKind::kAdjustment, Sign::kInSale, 22, false),
    // Positions 84-87, between the further amount and the tax rate, are not read.
    Rule('Z', "40;", RecordKind::kReceiptEnd, Sign::kInReturn, kReceiptEndLength, false, 84, 88),
    Rule('A', "56;", RecordKind::kClosing, Sign::kNever, 12, false),
}};

constexpr Piece kSecondCode = MakePiece("70;");
constexpr Piece kNetCode = MakePiece("55;");
constexpr Piece kTaxCodes[] = {MakePiece("37;"), MakePiece("71;")};
constexpr Piece kEmptyField = MakePiece(";");
constexpr Piece kNoPrice = MakePiece("0.00;");
constexpr Piece kSecondFields = MakePiece(";0;0.00;");     // fields 7-9 of a line of its own
constexpr Piece kReceiptEndFields = MakePiece(";0;");      // fields 7 and 8 of the "40" line
constexpr Piece kNetFields = MakePiece(";0;0.00;0.000;");  // fields 7-10 of the "55" line
constexpr Piece kClosingFields = MakePiece(";0;0.00;0.000;0.00;");
// Indexed by the group FoundTaxGroup returns, 0 to 4.
constexpr Piece kGroupTexts[] = {MakePiece("0.000;"), MakePiece("1.000;"), MakePiece("2.000;"),
                                 MakePiece("3.000;"), MakePiece("4.000;")};

// The rule of each type letter, by its byte: one look-up per record.
constexpr auto kRuleOfType = [] {
  std::array<const TypeRule*, 256> rules{};
  // Letters without a rule stay null, which FindRule, RoleOfType and LengthOfType take as unknown.
  for (const auto& rule : kTypeRules) rules[static_cast<unsigned char>(rule.type)] = &rule;
  return rules;
}();

const TypeRule* FindRule(std::string_view record) {
  if (record.size() <= kTypePosition) return nullptr;
  return kRuleOfType[static_cast<unsigned char>(record[kTypePosition])];
}

// R and V are always negative, and S, K and A never are. kInSale rows are negative in a sale
// receipt, and kInReturn rows in a return receipt.
bool Negative(Sign sign, bool returnReceipt) {
  switch (sign) {
    case Sign::kAlways: return true;
    case Sign::kInSale: return !returnReceipt;
    case Sign::kInReturn: return returnReceipt;
    case Sign::kNever: return false;
  }
  return false;
}

// An amount field of ten kopeck digits; a text that is not a number takes the digit
// helpers' way.
char* PutAmountField(LineText& line, char* out, const char* digits, bool negative) {
  // The fast path needs a little-endian host and ten digit characters. Otherwise the line is ended
  // here, ReportLine appends the field from the text, and writing goes on from the line's new end.
  if (kLittleEndian && TenDigitCharacters(digits)) return PutAmountCharacters(out, digits, negative);
  line.EndAt(out);
  ReportLine(line, ReportLine::kGoOn).Amount(std::string_view(digits, 10), negative);
  return line.end();
}

// A ';' or a CR in a position the rule reads, the record holding all of them.
bool HoldsSeparatorWhereRead(const char* record, const TypeRule& rule) {
#if defined(__SSE2__)
  const __m128i semicolon = _mm_set1_epi8(';');
  const __m128i cr = _mm_set1_epi8('\r');
  unsigned found = 0;
  // Stops at the first empty chunk. The mask drops bytes past the rule's length and unread ones,
  // such as Z's positions 84-87, that a 16-byte load takes in.
  for (std::size_t chunk = 0; chunk < rule.read.size() && rule.read[chunk] != 0; ++chunk) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(record + kReceiptNumberPosition + 16 * chunk));
    const auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, semicolon), _mm_cmpeq_epi8(bytes, cr))));
    found |= hits & rule.read[chunk];
  }
  return found != 0;
#else
  for (std::size_t offset = 0; offset < rule.length - kReceiptNumberPosition; ++offset) {
    const char c = record[kReceiptNumberPosition + offset];
    if ((rule.read[offset / 16] >> (offset % 16) & 1) != 0 && (c == ';' || c == '\r')) return true;
  }
  return false;
#endif
}

// A record copied into storage of its own with the spare bytes behind it. Only the first
// bytes matter: no type reads past position 91.
class RecordCopy {
 public:
  // Longer records are cut to 128 bytes. The zero-filled spare bytes make word and 16-byte reads
  // past a short record read zeros inside this storage.
  static constexpr std::size_t kKept = 128;

  explicit RecordCopy(std::string_view record) : size_(std::min(record.size(), kKept)) {
    if (size_ != 0) std::memcpy(bytes_, record.data(), size_);
  }
  std::string_view view() const { return {bytes_, size_}; }

 private:
  char bytes_[kKept + kRecordSlack] = {};
  std::size_t size_;
};

// What every line of a record shares: the receipt's date and time, and fields 4-6.
struct Common {
  Common(const ReceiptPieces& pieces, std::string_view record) : dateAndTime(pieces.dateAndTime) {
    char* out = terminalToOperator.begin();
    out = PutPadded(out, pieces.terminal.view().data(), pieces.terminal.size());
    // The receipt number at 7-11 loses its leading zeros, so "00042" becomes "42", and it gets a
    // ';' of its own.
    const auto receipt = UnpaddedField(record.data() + kReceiptNumberPosition, 5);
    out = PutPadded(out, receipt.data(), receipt.size());
    *out++ = ';';
    out = PutPadded(out, pieces.operatorNumber.view().data(), pieces.operatorNumber.size());
    terminalToOperator.EndAt(out);
  }
  // Refers to the pieces' text, so a Common must not outlive the ReceiptPieces it was built from.
  const LineText& dateAndTime;
  LineText terminalToOperator;  // at most 3 * kSlack characters
};

// Fields 0-6 with the next line number: at most 20 + 1 + 4 * kSlack characters. Returns
// where the line goes on.
char* Head(LineText& line, CarriedState& state, const Common& common, const Piece& code) {
  // Every line written, main or extra, takes the next number: an adjustment uses two numbers, and
  // a receipt end with a rate uses four.
  state.lineNumberText.Of(++state.lineNumber);
  char* out = PutPadded(line.begin(), state.lineNumberText.padded(), state.lineNumberText.size());
  *out++ = ';';
  out = PutPadded(out, common.dateAndTime.view().data(), common.dateAndTime.size());
  out = Put(out, code);
  const auto joined = common.terminalToOperator.view();
  // Copies whole kSlack chunks, so up to kSlack - 1 bytes past the joined text are written and
  // later overwritten.
  for (std::size_t at = 0; at < joined.size(); at += LineText::kSlack) {
    std::memcpy(out + at, joined.data() + at, LineText::kSlack);
  }
  return out + joined.size();
}

ConvertedKind ConvertGoods(std::string_view record, const TypeRule& rule, const Common& common,
                           CarriedState& state, ConvertedLines& lines) {
  const char* r = record.data();
  const auto department = UnpaddedField(r + 28, 2);
  // Sale and return letters set the receipt's state; a storno (C, T) keeps the state an earlier
  // line set.
  if (rule.type == 'S' || rule.type == 'K') state.returnReceipt = false;
  if (rule.type == 'R' || rule.type == 'V') state.returnReceipt = true;
  const bool negative = Negative(rule.sign, state.returnReceipt);
  LineText& line = lines.main;
  char* out = Head(line, state, common, rule.code);
  if (rule.goodsCode) {
    const auto code = UnpaddedField(r + 30, 8);
    out = PutPadded(out, code.data(), code.size());
  }
  *out++ = ';';
  out = PutPadded(out, department.data(), department.size());
  *out++ = ';';
  // Kept for the adjustments that follow, since they carry no department of their own.
  state.lastDepartment.clear();
  state.lastDepartment.AppendPadded(department.data(), department.size());
  // Each number is read once, for its own field and for the amount.
  std::uint64_t price = 0;
  std::uint64_t quantity = 0;
  const bool priceNumber = TenDigits(r + 12, price);
  const bool quantityNumber = FixedDigits(r + 22, 6, quantity);
  // Price "0000012345" and quantity "001500" give "123.45;1.500;" followed by the amount. The
  // price never carries the sign; the quantity and the amount do.
  if (kLittleEndian && priceNumber && quantityNumber) {
    out = PutAmountCharacters(out, r + 12, false);
    out = PutQuantityCharacters(out, r + 22, negative);
    line.EndAt(PutAmount(out, GoodsAmount(price, quantity), negative));
    return kMainLine;
  }
  // The line ends here, and ReportLine writes each field from its number when it parsed, or from
  // the raw text otherwise.
  line.EndAt(out);
  ReportLine fields(line, ReportLine::kGoOn);
  if (priceNumber) {
    fields.Amount(price);
  } else {
    fields.Amount(record.substr(12, 10));
  }
  if (quantityNumber) {
    fields.Quantity(quantity, negative);
  } else {
    fields.Quantity(record.substr(22, 6), negative);
  }
  if (priceNumber && quantityNumber) {
    fields.Amount(GoodsAmount(price, quantity), negative);
  } else {
    fields.Field("");  // no amount from a price or quantity that is not a number
  }
  return kMainLine;
}

ConvertedKind ConvertAdjustment(std::string_view record, const TypeRule& rule, const Common& common,
                                CarriedState& state, ConvertedLines& lines) {
  const bool negative = Negative(rule.sign, state.returnReceipt);
  // Main line: an empty goods code, the last goods department and a "0.00" price, followed by the
  // value as quantity and amount. The "70;" line repeats the value after its fixed fields.
  char* out = Head(lines.main, state, common, rule.code);
  out = Put(out, kEmptyField);
  out = PutPadded(out, state.lastDepartment.view().data(), state.lastDepartment.size());
  *out++ = ';';
  lines.main.EndAt(Put(out, kNoPrice));
  lines.second.EndAt(Put(Head(lines.second, state, common, kSecondCode), kSecondFields));
  std::uint64_t value = 0;
  if (TenDigits(record.data() + 12, value)) {
    // Kopecks read as thousandths: 12.34 gives 12.340. Ten digits times ten still fit.
    for (LineText* line : {&lines.main, &lines.second}) {
      line->EndAt(PutAmount(PutQuantity(line->end(), value * 10, false), value, negative));
    }
  } else {
    const auto amount = record.substr(12, 10);
    // The raw text with a '0' appended stands for the value in thousandths.
    std::string asQuantity(amount);
    asQuantity.push_back('0');
    for (LineText* line : {&lines.main, &lines.second}) {
      ReportLine(*line, ReportLine::kGoOn).Quantity(asQuantity).Amount(amount, negative);
    }
  }
  return kMainAndSecondLine;
}

// The first tax group with an amount, 0 when none has one.
std::size_t FoundTaxGroup(const char* record) {
  // The four ten-digit groups start at 34, 44, 54 and 64. With zeros in the first group and digits
  // in the second, the result is 2.
  for (std::size_t group = 0; group < 4; ++group) {
    if (!TenZeros(record + 34 + group * 10)) return group + 1;
  }
  return 0;
}

bool ReceiptAmount(const char* receiptEnd, std::uint64_t& amount) { return TenDigits(receiptEnd + 24, amount); }
bool TaxRate(const char* receiptEnd, std::uint64_t& rate) { return FixedDigits(receiptEnd + 88, 4, rate); }

ConvertedKind ConvertReceiptEnd(std::string_view record, const TypeRule& rule, const Common& common,
                                CarriedState& state, ConvertedLines& lines) {
  const char* r = record.data();
  std::uint64_t amount = 0;
  std::uint64_t rate = 0;
  // An amount at 24-33 or a rate at 88-91 that is not digits rejects the record before any line is
  // written.
  if (!ReceiptAmount(r, amount) || !TaxRate(r, rate)) return kUnknownRecord;
  const std::size_t group = FoundTaxGroup(r);
  // With no group found, the first group's field is used.
  const char* foundAmount = r + 34 + (group == 0 ? 0 : group - 1) * 10;
  const bool negative = Negative(rule.sign, state.returnReceipt);

  std::uint64_t tax = rate == 0 ? 0 : TaxAmount(amount, rate);
  // A tax beyond ten digits would not fit an amount field, so it counts as none.
  if (tax > kLargestAmount) tax = 0;

  char* out = Put(Head(lines.main, state, common, rule.code), kReceiptEndFields);
  // Main line: the further amount at 74-83 without a sign, then the group as "N.000", then the
  // first group's digits at 34 with the sign.
  out = PutAmountField(lines.main, out, r + 74, false);
  out = Put(out, kGroupTexts[group]);
  lines.main.EndAt(PutAmountField(lines.main, out, r + 34, negative));
  out = Put(Head(lines.second, state, common, kNetCode), kNetFields);
  // The net is the amount minus the tax. When the tax exceeds the amount, the found group's digits
  // stand instead, so the subtraction never wraps.
  if (tax > amount) {
    lines.second.EndAt(PutAmountField(lines.second, out, foundAmount, negative));
  } else {
    lines.second.EndAt(PutAmount(out, amount - tax, negative));
  }
  // Cleared first, so that a receipt end with rate 0 leaves no tax lines from an earlier record.
  lines.tax1.clear();
  lines.tax2.clear();
  if (rate != 0) {
    // The rate is a percentage with two decimals: 1800 gives 18.000.
    LineText* taxLines[] = {&lines.tax1, &lines.tax2};
    for (std::size_t i = 0; i < 2; ++i) {
      out = Put(Head(*taxLines[i], state, common, kTaxCodes[i]), kSecondFields);
      taxLines[i]->EndAt(PutAmount(PutQuantity(out, rate * 10, false), tax, negative));
    }
  }
  return kReceiptEndLines;
}

ConvertedKind ConvertClosing(const TypeRule& rule, const Common& common, CarriedState& state,
                             ConvertedLines& lines) {
  // Only the head varies; the record gives nothing beyond its receipt number.
  lines.main.EndAt(Put(Head(lines.main, state, common, rule.code), kClosingFields));
  return kMainLine;
}

}  // namespace

bool SeparatorFree(std::string_view text) {
#if defined(__SSE2__)
  const __m128i semicolon = _mm_set1_epi8(';');
  const __m128i cr = _mm_set1_epi8('\r');
  for (std::size_t at = 0; at < text.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, semicolon), _mm_cmpeq_epi8(bytes, cr))));
    // Masks the last block to the bytes left: with 20 bytes, the pass at 16 keeps bits 0-3 only.
    if (text.size() - at < 16) hits &= (1u << (text.size() - at)) - 1;
    if (hits != 0) return false;
  }
  return true;
#else
  return text.find_first_of(";\r") == std::string_view::npos;
#endif
}

bool FitsReportFieldsInPlace(std::string_view record) {
  const TypeRule* rule = FindRule(record);
  if (!rule) return record.find_first_of(";\r") == std::string_view::npos;  // it cannot convert anyway
  // The record must lie in storage with spare bytes, since the check loads 16 bytes at a time.
  if (record.size() >= rule->length) return !HoldsSeparatorWhereRead(record.data(), *rule);
  // Too short to convert: what there is of the positions read.
  for (std::size_t position = kReceiptNumberPosition; position < record.size(); ++position) {
    const std::size_t offset = position - kReceiptNumberPosition;
    const char c = record[position];
    if ((rule->read[offset / 16] >> (offset % 16) & 1) != 0 && (c == ';' || c == '\r')) return false;
  }
  return true;
}

bool FitsReportFields(std::string_view record) {
  // A known type is checked on a padded copy. An unknown type only scans the record itself, so it
  // needs none.
  if (!FindRule(record)) return FitsReportFieldsInPlace(record);
  return FitsReportFieldsInPlace(RecordCopy(record).view());
}

namespace {

constexpr std::size_t kDateAndTimeLength = 20;

// "DD.MM.20YY;HH:MM:00;" from a receipt end: fields 1 and 2 as a line carries them.
void PutDateAndTime(const char* r, char* out) {
  // Day from 16-17, month from 18-19, the two-digit year from 20-21 after "20", hours and minutes
  // from 12-15; the seconds are always "00".
  const char joined[kDateAndTimeLength] = {r[16], r[17], '.', r[18], r[19], '.', '2', '0', r[20], r[21],
                                           ';',   r[12], r[13], ':', r[14], r[15], ':', '0', '0', ';'};
  std::memcpy(out, joined, sizeof joined);
}

}  // namespace

bool ReadReceiptStamp(std::string_view record, ReceiptStamp& stamp) {
  // A record shorter than a receipt end gives no stamp and leaves the stamp as it was.
  if (record.size() < kReceiptEndLength) return false;
  char joined[kDateAndTimeLength];
  PutDateAndTime(record.data(), joined);
  const std::string_view text(joined, sizeof joined);  // the date and the time are its parts
  stamp.date.assign(text.substr(0, 10));
  stamp.time.assign(text.substr(11, 8));
  // The operator number at 22-23 loses its leading zeros; "00" keeps one "0".
  stamp.operatorNumber.assign(WithoutLeadingZeros(record.substr(22, 2)));
  stamp.dateAndTime.assign(text);
  return true;
}

bool ReadReceiptPieces(std::string_view record, ReceiptPieces& pieces) {
  if (record.size() < kReceiptEndLength) return false;
  // The same text is written straight into the pieces, and the terminal piece is left as it was.
  PutDateAndTime(record.data(), pieces.dateAndTime.begin());
  pieces.dateAndTime.EndAt(pieces.dateAndTime.begin() + kDateAndTimeLength);
  ReportLine(pieces.operatorNumber).Field(WithoutLeadingZeros(record.substr(22, 2)));
  return true;
}

void PrepareReceiptPieces(const ReceiptStamp& stamp, std::string_view terminal, ReceiptPieces& pieces) {
  // Cuts each text so that every piece stays within the kSlack bytes that one padded move in
  // Common and Head copies.
  const auto cut = [](std::string_view text) { return text.substr(0, LineText::kSlack - 1); };
  pieces.dateAndTime.clear();
  pieces.dateAndTime.Append(cut(stamp.dateAndTime));
  ReportLine(pieces.terminal).Field(cut(terminal));
  ReportLine(pieces.operatorNumber).Field(cut(stamp.operatorNumber));
}

ConvertedKind ConvertRecordInPlace(std::string_view record, const ReceiptPieces& pieces, CarriedState& state,
                                   ConvertedLines& lines) {
  const TypeRule* rule = FindRule(record);
  // A record with no rule, or one shorter than its rule's length, converts to nothing; no line is
  // touched.
  if (!rule || record.size() < rule->length) return kUnknownRecord;
  const Common common(pieces, record);
  switch (rule->kind) {
    case RecordKind::kGoods: return ConvertGoods(record, *rule, common, state, lines);
    case RecordKind::kAdjustment: return ConvertAdjustment(record, *rule, common, state, lines);
    case RecordKind::kReceiptEnd: return ConvertReceiptEnd(record, *rule, common, state, lines);
    case RecordKind::kClosing: return ConvertClosing(*rule, common, state, lines);
  }
  return kUnknownRecord;
}

RecordFault FindRecordFaultInPlace(std::string_view record) {
  // The faults are tested in order and the first one found is returned. The receipt-end amount and
  // rate tests match the ones ConvertReceiptEnd refuses on.
  if (record.size() <= kTypePosition) return RecordFault::kNoType;
  const TypeRule* rule = FindRule(record);
  if (!rule) return RecordFault::kUnknownType;
  if (record.size() < rule->length) return RecordFault::kTooShort;
  if (HoldsSeparatorWhereRead(record.data(), *rule)) return RecordFault::kSeparator;
  if (rule->kind == RecordKind::kReceiptEnd) {
    std::uint64_t value = 0;
    if (!ReceiptAmount(record.data(), value)) return RecordFault::kAmountNotNumber;
    if (!TaxRate(record.data(), value)) return RecordFault::kRateNotNumber;
  }
  return RecordFault::kNone;
}

RecordFault FindRecordFault(std::string_view record) {
  return FindRecordFaultInPlace(RecordCopy(record).view());
}

RecordRole RoleOfType(char type) {
  const TypeRule* rule = kRuleOfType[static_cast<unsigned char>(type)];
  if (!rule) return RecordRole::kOutside;
  switch (rule->kind) {
    case RecordKind::kGoods:
      // Goods rows that are negative in a sale receipt (C, T) count as storno.
      return rule->sign == Sign::kInSale ? RecordRole::kStorno : RecordRole::kGoods;
    case RecordKind::kAdjustment: return RecordRole::kAdjustment;
    case RecordKind::kReceiptEnd: return RecordRole::kReceiptEnd;
    case RecordKind::kClosing: return RecordRole::kClosing;
  }
  return RecordRole::kOutside;
}

std::size_t LengthOfType(char type) {
  const TypeRule* rule = kRuleOfType[static_cast<unsigned char>(type)];
  return rule ? rule->length : 0;
}

bool GoodsLineAmountInPlace(std::string_view record, std::uint64_t& amount) {
  std::uint64_t price = 0;
  std::uint64_t quantity = 0;
  // Reads the price and quantity as ConvertGoods does, and returns false when either is not
  // digits.
  if (!TenDigits(record.data() + 12, price) || !FixedDigits(record.data() + 22, 6, quantity)) return false;
  amount = GoodsAmount(price, quantity);
  return true;
}

bool ReceiptEndAmountInPlace(std::string_view record, std::uint64_t& amount) {
  return ReceiptAmount(record.data(), amount);
}

ConvertedKind ConvertRecord(std::string_view record, const ReceiptStamp& stamp, std::string_view terminal,
                            CarriedState& state, ConvertedLines& lines) {
  // Prepares the pieces and copies the record on each call, so the record needs no spare bytes of
  // its own.
  ReceiptPieces pieces;
  PrepareReceiptPieces(stamp, terminal, pieces);
  return ConvertRecordInPlace(RecordCopy(record).view(), pieces, state, lines);
}

}  // namespace lmk
