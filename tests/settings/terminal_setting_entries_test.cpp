/*
 * Checks the 64-row terminal settings table. Most rows take their setting and field from the
 * numbers their caption starts with and can be both read and written, while six rows are checked
 * one by one against their own values.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "cp1251.h"
#include "terminal_settings.h"

namespace lmk {
namespace {

// "a.b.text" names setting a, part b; "a.text" setting a, part 1.
std::optional<std::pair<int, int>> NumbersInName(const std::string& name) {
  // Reads up to two leading dot-ended numbers: "14.3.text" gives (14, 3), "7.text" gives (7, 1),
  // and a caption not starting with a digit gives nullopt.
  std::size_t pos = 0;
  int numbers[2] = {0, 1};
  int found = 0;
  while (found < 2 && pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos]))) {
    const std::size_t dot = name.find('.', pos);
    // A number with no dot after it ends the scan, so "1.2x" gives (1, 1).
    if (dot == std::string::npos) break;
    numbers[found++] = std::stoi(name.substr(pos, dot - pos));
    pos = dot + 1;
  }
  if (found == 0) return std::nullopt;
  return std::make_pair(numbers[0], numbers[1]);
}

TEST(TerminalSettingEntriesTest, NumbersFollowTheNamesExceptTheTellingRows) {
  const auto& entries = TerminalSettingEntries();
  ASSERT_EQ(entries.size(), 64u);
  // Rows whose setting or flags do not follow their caption: print, a reserve, and the last four.
  const std::set<std::size_t> telling = {0, 18, 60, 61, 62, 63};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (telling.count(i) != 0) continue;
    const auto numbers = NumbersInName(entries[i].name);
    ASSERT_TRUE(numbers) << i;
    EXPECT_EQ(entries[i].setting, numbers->first) << i;
    EXPECT_EQ(entries[i].field, numbers->second) << i;
    EXPECT_TRUE(entries[i].readable && entries[i].writable) << i;
  }
}

TEST(TerminalSettingEntriesTest, TellingRows) {
  struct Row {
    std::size_t index;
    std::string name;
    int setting;
    SettingEditor editor;
    bool readable;
    bool writable;
  };
  // Captions 35 and 36 sit on settings 36 and 37, while the factory reset is setting 35.
  const Row rows[] = {
      {0, cp1251("Печать параметров"), 0, SettingEditor::None, false, true},
      {18, cp1251("14.3.Резерв"), 14, SettingEditor::None, false, false},
      {60, cp1251("34.Номер конечного блока ЭЖ(в ПЗУ)"), 34, SettingEditor::Edit, true, false},
      {61, cp1251("35.Локальные (весовые) штрих-коды"), 36, SettingEditor::None, true, false},
      {62, cp1251("36.Автомат.вход в 'Сквозной канал'"), 37, SettingEditor::List, true, true},
      {63, cp1251("Заводские установки"), 35, SettingEditor::None, false, true},
  };
  const auto& entries = TerminalSettingEntries();
  for (const auto& row : rows) {
    const auto& entry = entries.at(row.index);
    EXPECT_EQ(entry.name, row.name) << row.index;
    EXPECT_EQ(entry.setting, row.setting) << row.index;
    // Only the reserve row has a field other than 1.
    EXPECT_EQ(entry.field, row.index == 18 ? 3 : 1) << row.index;
    EXPECT_EQ(entry.editor, row.editor) << row.index;
    EXPECT_EQ(entry.readable, row.readable) << row.index;
    EXPECT_EQ(entry.writable, row.writable) << row.index;
  }
}

}  // namespace
}  // namespace lmk
