#include "config_text.h"

#include <charconv>

#include "config_entries.h"
#include "cp1251.h"
#include "table_groups.h"
#include "value_escape.h"

namespace lmk {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kLineEnd = "\r\n";

const std::string& TitleLine() {
  static const std::string line = Cp1251ToUtf8(cp1251("# Копия настроек ЛМК"));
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

bool IsConfigGroup(int group) {
  for (const int g : kConfigGroups) {
    if (g == group) return true;
  }
  return false;
}

// Reads the file line by line; each step either takes the line or names what is wrong.
class Parser {
 public:
  ConfigParse Run(std::string_view text) {
    ConfigCopy copy;
    bool modelSeen = false;
    while (!text.empty()) {
      ++line_;
      const std::size_t end = text.find('\n');
      std::string_view current = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
      if (current.empty() || current.front() == '#') continue;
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

  bool Take(ConfigCopy& copy, std::string_view current, bool& modelSeen) {
    if (current.front() == '[') return TakeHeading(copy, current);
    const std::size_t split = current.find(kSeparator);
    if (split == std::string_view::npos || split == 0) {
      return Fail(cp1251("ожидается 'название = \"значение\"'"));
    }
    const std::string_view key = current.substr(0, split);
    const std::string_view value = current.substr(split + kSeparator.size());
    if (copy.groups.empty()) return TakeHeader(copy, key, value, modelSeen);
    return TakeValue(copy.groups.back(), key, value);
  }

  bool TakeHeader(ConfigCopy& copy, std::string_view key, std::string_view value, bool& modelSeen) {
    if (key == DateKey()) {
      copy.date = std::string(value);
      return true;
    }
    if (key != ModelKey()) return Fail(cp1251("строка до первого заголовка группы"));
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), copy.model);
    if (error != std::errc{} || end != value.data() + value.size() || copy.model < 0) {
      return Fail(cp1251("неверный номер модели ФР"));
    }
    modelSeen = true;
    return true;
  }

  bool TakeHeading(ConfigCopy& copy, std::string_view current) {
    if (current.size() < 3 || current.back() != ']') return Fail(cp1251("неверный заголовок"));
    const auto name = Utf8ToCp1251(current.substr(1, current.size() - 2));
    int group = 0;
    if (name) std::from_chars(name->data(), name->data() + name->size(), group);
    const TableGroupRow* row = FindTableGroup(group);
    if (!IsConfigGroup(group) || row == nullptr || row->name != *name) {
      return Fail(cp1251("неизвестная группа"));
    }
    if (FindConfigGroup(copy, group) != nullptr) return Fail(cp1251("группа повторяется"));
    copy.groups.push_back({group, *name, {}});
    return true;
  }

  bool TakeValue(ConfigGroup& group, std::string_view key, std::string_view quoted) {
    const auto caption = Utf8ToCp1251(key);
    if (!caption) return Fail(cp1251("название вне кодировки Windows-1251"));
    std::string error;
    auto value = UnquotedValue(quoted, error);
    if (!value) return Fail(std::move(error));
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
  AddLine(text, ModelKey() + std::string(kSeparator) + std::to_string(copy.model));
  AddLine(text, DateKey() + std::string(kSeparator) + copy.date);
  for (const auto& group : copy.groups) {
    AddLine(text, "");
    AddLine(text, "[" + Cp1251ToUtf8(group.name) + "]");
    for (const auto& value : group.values) {
      AddLine(text,
              Cp1251ToUtf8(value.caption) + std::string(kSeparator) + QuotedValue(value.text));
    }
  }
  return text;
}

ConfigParse ParseConfigText(std::string_view text) { return Parser().Run(text); }

}  // namespace lmk
