// The two renderings of a journal check: text lines for a person, one JSON object for a
// program.
#include <cstdio>
#include <string>

#include "cp1251.h"
#include "journal_check.h"
#include "journal_check_texts.h"

namespace lmk {

namespace {

// Builds the summary line that ends the text rendering. The counts always come first. Then it
// shows either the consistent verdict or the number of findings. When fewer findings were kept
// than found, it says how many are shown: found 1500 with 1000 kept adds "first 1000". Last comes
// whether the conversion would end the report with "Bad", taken from `convertible`.
std::string Summary(const JournalCheck& check) {
  std::string text = "записей: " + std::to_string(check.records) + ", чеков: " + std::to_string(check.receipts) +
                     " (сверено итогов: " + std::to_string(check.totalsCompared) + "), смен: " +
                     std::to_string(check.shifts) + "; ";
  if (check.consistent()) return text + "замечаний нет, журнал согласован";
  text += "замечаний: " + std::to_string(check.found);
  if (check.findings.size() < check.found) text += " (показаны первые " + std::to_string(check.findings.size()) + ")";
  text += ", журнал не согласован; преобразование ";
  return text + (check.convertible ? "пройдёт без «Bad»" : "закончит отчёт строкой «Bad»");
}

// A multi-byte UTF-8 sequence at text[at], as long as it must be; its length, or 0.
std::size_t Utf8Sequence(std::string_view text, std::size_t at) {
  // NextUtf8 moves `next` past one sequence, so the distance it moved is the sequence's length.
  std::size_t next = at;
  const auto code = NextUtf8(text, next);
  const std::size_t length = next - at;
  // Refuses a sequence that does not decode, that decodes above U+10FFFF, or that decodes to a
  // surrogate, which UTF-8 may not carry.
  if (!code || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return 0;
  // Refuses a value shorter than its length requires, so a two-byte sequence under 0x80 returns 0.
  // Any length other than 2 or 3, 1 included, must reach 0x10000.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  return *code < smallest ? 0 : length;
}

// A JSON string; a byte that is not part of UTF-8 becomes U+FFFD.
void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = Utf8Sequence(text, i);
      out += length == 0 ? std::string_view("\\ufffd") : text.substr(i, length);
      i += length == 0 ? 1 : length;
      continue;
    }
    ++i;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", byte);
          out += code;
        } else {
          out += static_cast<char>(byte);
        }
    }
  }
  out += '"';
}

// Writes "{" when constructed and "}" when destroyed, so the object's scope bounds the JSON
// object. Copies are deleted so each brace is written once. Each member's value must be complete
// before the next Key, or the output interleaves.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  // Puts a comma before every key but the first and returns the output, so the caller appends the
  // value itself. A nested JsonObject built on that output writes its own braces there.
  std::string& Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendString(out_, key);
    out_ += ':';
    return out_;
  }
  void String(std::string_view key, std::string_view value) { AppendString(Key(key), value); }
  void Number(std::string_view key, std::uint64_t value) { Key(key) += std::to_string(value); }
  void Bool(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }
  // An empty value is written as null rather than as "".
  void StringOrNull(std::string_view key, std::string_view value) {
    if (value.empty()) {
      Key(key) += "null";
    } else {
      String(key, value);
    }
  }

 private:
  std::string& out_;
  bool first_ = true;
};

// An absent optional or an empty receipt leaves its key out entirely rather than writing null.
void AppendFinding(std::string& out, const JournalFinding& finding) {
  JsonObject object(out);
  object.String("kind", JournalFindingKindName(finding.kind));
  object.Number("line", finding.line);
  if (finding.record) object.Number("record", *finding.record);
  object.String("message", finding.message);
  if (!finding.receipt.empty()) object.String("receipt", finding.receipt);
  if (finding.missingFrom) object.Number("missing_from", *finding.missingFrom);
  if (finding.missingTo) object.Number("missing_to", *finding.missingTo);
  if (finding.receiptTotal) object.Number("receipt_total", *finding.receiptTotal);
  if (finding.goodsSum) object.Number("goods_sum", *finding.goodsSum);
}

}  // namespace

std::string JournalCheckText(const JournalCheck& check) {
  // An unreadable journal produces only its read error: no findings and no summary.
  if (!check.readable()) return check.readError + "\n";
  std::string text;
  for (const auto& finding : check.findings) {
    text += "строка " + std::to_string(finding.line);
    // Six pads the record number to the journal's six digits, so 1230 is shown as 001230.
    if (finding.record) text += ", запись " + check_texts::Six(*finding.record);
    text += ": " + finding.message + "\n";
  }
  return text + Summary(check) + "\n";
}

std::string JournalCheckJson(const JournalCheck& check) {
  std::string out;
  {
    JsonObject object(out);
    object.String("journal", check.journal);
    object.Bool("consistent", check.consistent());
    // For an unreadable journal, only journal, consistent (always false) and error are written.
    if (!check.readable()) {
      object.String("error", check.readError);
    } else {
      object.Bool("convertible", check.convertible);
      object.Number("records", check.records);
      object.Number("receipts", check.receipts);
      object.Number("totals_compared", check.totalsCompared);
      object.Number("shifts", check.shifts);
      object.StringOrNull("terminal", check.terminal);
      object.StringOrNull("shift", check.shift);
      object.Bool("end_line", check.endLine);
      object.Number("found", check.found);
      {
        // This object has its own scope so its "}" is written before the next key. Without it,
        // "findings" would land inside found_of_kind.
        JsonObject counts(object.Key("found_of_kind"));
        // Writes every kind in enum order with its count, zeros included, under its JSON name.
        for (std::size_t kind = 0; kind < kJournalFindingKinds; ++kind) {
          counts.Number(JournalFindingKindName(static_cast<JournalFindingKind>(kind)), check.foundOfKind[kind]);
        }
      }
      // JsonObject has no arrays, so the findings array is written by hand, with a comma before
      // every element but the first.
      std::string& findings = object.Key("findings");
      findings += '[';
      for (std::size_t i = 0; i < check.findings.size(); ++i) {
        if (i > 0) findings += ',';
        AppendFinding(findings, check.findings[i]);
      }
      findings += ']';
    }
  }
  return out + "\n";
}

}  // namespace lmk
