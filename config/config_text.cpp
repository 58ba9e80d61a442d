/*
 * Turns a ConfigCopy into the UTF-8 text of a copy file and reads such text back. ConfigFileText
 * writes a title, a password warning when group 7 is present, the model and date lines, then each
 * group as a bracketed heading over "caption = quoted value" lines, each ending in CRLF. Parser
 * reverses this one line at a time: key lines until the first heading, then value lines into the
 * last heading's group, stopping at the first error with its line number. Group names and captions
 * are Windows-1251 inside the copy and UTF-8 in the file.
 */
#include "config_text.h"

#include <charconv>

#include "copied_entries.h"
#include "cp1251.h"
#include "table_groups.h"
#include "value_escape.h"

namespace lmk {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";
// A UTF-8 byte order mark, accepted at the start of the text and dropped.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The fixed texts are converted once from Windows-1251 to UTF-8, the file's encoding.
const std::string& TitleLine() {
  static const std::string line = Cp1251ToUtf8(cp1251("# Копия настроек ЛМК"));
  return line;
}
const std::string& PasswordsLine() {
  static const std::string line = Cp1251ToUtf8(
      cp1251("# Файл содержит пароли ЛМК (группа 7): храните его так, чтобы его не читали "
             "посторонние"));
  return line;
}
const std::string& ModelKey() {
  static const std::string key = Cp1251ToUtf8(cp1251("Модель ФР"));
  return key;
}
const std::string& DateKey() {
  static const std::string key = Cp1251ToUtf8(cp1251("Дата"));
  return key;
}

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// Only groups listed in kConfigGroups may head a section of the file.
bool IsConfigGroup(int group) {
  for (const int g : kConfigGroups) {
    if (g == group) return true;
  }
  return false;
}

std::string_view TrimmedLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view Trimmed(std::string_view text) {
  text = TrimmedLeft(text);
  // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // stays empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Where the text stops being UTF-8; npos when it is UTF-8 to the end. A character in a
// longer form than it needs ("\xC0\xA0" for a blank) is not UTF-8: it would slip a blank, a
// quote or a "#" past the reading of the line.
std::size_t FirstNonUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const auto cp = NextUtf8(text, i);
    // A lead byte above 0xF4 could only start a code point past 0x10FFFF.
    if (!cp || static_cast<unsigned char>(text[at]) > 0xF4) return at;
    const std::size_t length = i - at;
    // The least code point each length may carry: "\xC0\xA0" decodes in two bytes to 0x20, below
    // 0x80, so it fails at its first byte; surrogates and values past 0x10FFFF fail too.
    const char32_t least = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (*cp < least || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return at;
  }
  return std::string_view::npos;
}

// A Windows-1251 editor leaves a Cyrillic letter where UTF-8 breaks.
bool IsCp1251Letter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes from 0xC0 up are Windows-1251's Cyrillic letters; 0xA8 and 0xB8 are the two letters
  // outside that range.
  return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

// The "=" before the quoted value: the first one that blanks and then a quote follow.
std::size_t ValueSeparator(std::string_view line) {
  // An "=" inside a caption is allowed: in `a=b = "1"` the first "=" is followed by `b`, the
  // second by a quote, so the second splits.
  for (std::size_t at = line.find('='); at != std::string_view::npos;
       at = line.find('=', at + 1)) {
    const std::string_view rest = TrimmedLeft(line.substr(at + 1));
    if (!rest.empty() && rest.front() == '"') return at;
  }
  return std::string_view::npos;
}

// Reads the file line by line; each step either takes the line or names what is wrong.
class Parser {
 public:
  ConfigParse Run(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) {
      error_ = cp1251("файл пуст");
      return Failed();
    }
    ConfigCopy copy;
    bool modelSeen = false;
    while (!text.empty()) {
      // Every line counts, blank and comment lines included, so an error names the file's own
      // line.
      ++line_;
      const std::size_t end = text.find('\n');
      std::string_view current = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      // Lines may end in LF or CRLF.
      if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
      current = Trimmed(current);
      // Blank and "#" lines are skipped before the UTF-8 check, so comments are not checked.
      if (current.empty() || current.front() == '#') continue;
      if (const std::size_t broken = FirstNonUtf8(current); broken != std::string_view::npos) {
        Fail(IsCp1251Letter(current[broken])
                 ? cp1251("файл в кодировке Windows-1251, а нужна UTF-8").str()
                 : cp1251("неверная последовательность UTF-8").str());
        return Failed();
      }
      if (!Take(copy, current, modelSeen)) return Failed();
    }
    if (!modelSeen) {
      line_ = 1;
      error_ = cp1251("нет строки 'Модель ФР'");
      return Failed();
    }
    return {std::move(copy), 0, {}};
  }

 private:
  ConfigParse Failed() const { return {std::nullopt, line_, error_}; }

  bool Fail(std::string error) {
    error_ = std::move(error);
    return false;
  }

  bool FailSeparator() { return Fail(cp1251("ожидается 'название = \"значение\"'")); }

  bool Take(ConfigCopy& copy, std::string_view current, bool& modelSeen) {
    if (current.front() == '[') return TakeHeading(copy, current);
    // Lines before the first heading are header lines.
    if (copy.groups.empty()) return TakeHeader(copy, current, modelSeen);
    return TakeValue(copy.groups.back(), current);
  }

  bool TakeHeader(ConfigCopy& copy, std::string_view current, bool& modelSeen) {
    const std::size_t split = current.find('=');
    if (split == std::string_view::npos) return FailSeparator();
    const std::string_view key = Trimmed(current.substr(0, split));
    const std::string_view value = Trimmed(current.substr(split + 1));
    if (key.empty()) return FailSeparator();
    // The date is kept as the file's UTF-8 text, and a later date line replaces an earlier one.
    if (key == DateKey()) {
      copy.date = std::string(value);
      return true;
    }
    if (key != ModelKey()) return Fail(cp1251("строка до первого заголовка группы"));
    // The whole value must be a decimal number: "12x", "+12" and "-1" all fail.
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), copy.model);
    if (error != std::errc{} || end != value.data() + value.size() || copy.model < 0) {
      return Fail(cp1251("неверный номер модели ФР"));
    }
    modelSeen = true;
    return true;
  }

  bool TakeHeading(ConfigCopy& copy, std::string_view current) {
    // At least "[", one character and "]".
    if (current.size() < 3 || current.back() != ']') return Fail(cp1251("неверный заголовок"));
    const auto name = Utf8ToCp1251(Trimmed(current.substr(1, current.size() - 2)));
    int group = 0;
    // The number comes from the name's leading digits and stays 0 without any; the whole name must
    // then equal the table's name for that group.
    if (name) std::from_chars(name->data(), name->data() + name->size(), group);
    const TableGroupRow* row = FindTableGroup(group);
    if (!IsConfigGroup(group) || row == nullptr || row->name != *name) {
      return Fail(cp1251("неизвестная группа"));
    }
    // A group may head only one section.
    if (FindConfigGroup(copy, group) != nullptr) return Fail(cp1251("группа повторяется"));
    copy.groups.push_back({group, *name, {}});
    return true;
  }

  bool TakeValue(ConfigGroup& group, std::string_view current) {
    const std::size_t split = ValueSeparator(current);
    if (split == std::string_view::npos) return FailSeparator();
    const std::string_view key = Trimmed(current.substr(0, split));
    if (key.empty()) return FailSeparator();
    if (key.find('"') != std::string_view::npos) return Fail(cp1251("кавычка в названии"));
    const auto caption = Utf8ToCp1251(key);
    if (!caption) return Fail(cp1251("название вне кодировки Windows-1251"));
    std::string error;
    auto value = UnquotedValue(TrimmedLeft(current.substr(split + 1)), error);
    if (!value) return Fail(std::move(error));
    // Duplicates are found through SameCaption, so captions that differ only in surrounding blanks
    // still collide.
    if (FindConfigValue(group, *caption) != nullptr) return Fail(cp1251("строка повторяется"));
    group.values.push_back({*caption, std::move(*value)});
    return true;
  }

  int line_ = 0;
  std::string error_;
};

}  // namespace

std::string ConfigFileText(const ConfigCopy& copy) {
  std::string text;
  AddLine(text, TitleLine());
  if (FindConfigGroup(copy, kPasswords) != nullptr) AddLine(text, PasswordsLine());
  // The model is written in decimal, the form TakeHeader reads back.
  AddLine(text, ModelKey() + std::string(kSeparator) + std::to_string(copy.model));
  AddLine(text, DateKey() + std::string(kSeparator) + copy.date);
  for (const auto& group : copy.groups) {
    // A blank line before each heading; the parser skips blank lines.
    AddLine(text, "");
    AddLine(text, "[" + Cp1251ToUtf8(group.name) + "]");
    for (const auto& value : group.values) {
      AddLine(text,
              Cp1251ToUtf8(value.caption) + std::string(kSeparator) + QuotedValue(value.text));
    }
  }
  return text;
}

// A fresh Parser per call, so the line count and error start clean.
ConfigParse ParseConfigText(std::string_view text) { return Parser().Run(text); }

}  // namespace lmk
