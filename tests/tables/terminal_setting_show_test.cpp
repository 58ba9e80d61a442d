/*
 * Tests how terminal settings reach the window's editors with no port attached. ShowSettingDefault
 * puts an entry's initial value into Edit1 or the nastr list. ShowSettingValue parses a read value
 * by setting and part and reports Shown, Unreadable or NothingToShow. Cases first call Dirty so
 * that leftovers can be told apart from what a show wrote. The model stays 250 unless a case sets
 * another, since the paper-cut names depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1251.h"
#include "result_codes.h"
#include "no_line.h"
#include "scripted_dialogs.h"
#include "table_value_view.h"
#include "terminal_settings.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

using test::NoLine;

// Holds a service on a virtual clock with NoLine in place of a port, so shows run without any
// exchange.
class TerminalSettingShowTest : public ::testing::Test {
 protected:
  TerminalSettingShowTest() { service.session.RegisterModel = 250; }

  // Leftovers of an earlier read, which every show must clear.
  void Dirty() {
    service.form.nastr.items = {"old"};
    service.form.nastr.selected = 0;
    service.form.Edit1.caption = "old";
    service.state.ValueText = "old";
  }

  std::string SelectedName() const {
    const auto& nastr = service.form.nastr;
    // An index outside the list counts as no selection, so a stale index is never used to read
    // past the items.
    if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) return "";
    return nastr.items[static_cast<std::size_t>(nastr.selected)];
  }

  VirtualClock clock;
  VirtualPump pump{clock};
  NoLine line;
  test::ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
};

// Linear search by display name; it returns null when no entry has that name, which callers assert
// against.
const TerminalSettingEntry* EntryNamed(const std::string& name) {
  for (const auto& entry : TerminalSettingEntries()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The entry list and the vocabulary are two tables: every editable entry must find its
// part, and the editor restored after a read must be the one the entry shows.
TEST_F(TerminalSettingShowTest, EveryEntryWithAnEditorShowsItsInitialValue) {
  // Entries with no editor are skipped. An Edit entry must be an edit-field setting, with text in
  // Edit1 and nothing selected; a list entry must be the reverse.
  for (const auto& entry : TerminalSettingEntries()) {
    if (entry.editor == SettingEditor::None) continue;
    Dirty();
    ShowSettingDefault(service, entry.setting, entry.field);
    const bool edit = entry.editor == SettingEditor::Edit;
    EXPECT_EQ(IsEditFieldSetting(entry.setting, entry.field), edit) << entry.setting;
    EXPECT_EQ(service.form.Edit1.caption.empty(), !edit) << entry.setting << "." << entry.field;
    EXPECT_EQ(SelectedName().empty(), edit) << entry.setting << "." << entry.field;
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(TerminalSettingShowTest, InitialValueOfTheChosenEntry) {
  struct Case {
    std::string entry;
    std::string selected;  // name selected in nastr, or empty
    std::string edit;      // text of Edit1, or empty
  };
  const Case cases[] = {
      {cp1251("1.Электронный журнал"), cp1251("Очистка при закр.смены(Внутр.)"), ""},
      {cp1251("22.9.Разрешенние отдела 9"), cp1251("Разрешено"), ""},
      {cp1251("22.10.Разрешенние отдела 10"), cp1251("Запрещено"), ""},
      {cp1251("19.Торговая сеть"), cp1251("Разрешено без пароля"), ""},
      {cp1251("3.2.Заверш.документа(Отчеты ФР)"), cp1251("Отрезка запрещена"), ""},
      {cp1251("23.1.Внеш.индикатор(Режим отобр.)"), cp1251("Отcутствует"), ""},
      {cp1251("21.3.Отображение наимен.отдела"), cp1251("По номеру отдела"), ""},
      {cp1251("14.2.Время ожид.ответа от терминала"), "", "060"},
      {cp1251("20.Разрядность суммы запроса"), "", "10"},
      {cp1251("21.1.Отдел по умолчанию"), "", "01"},
      {cp1251("29.2.Звук наж.клав.(Частота)"), "", "0880"},
      {cp1251("33.Тип расширенного отчета ЭЖ"), "", "0"},
      {cp1251("26.Звук готовности новой продажи"), "", "90"},
      {cp1251("25.2.Авт.вход в продажи (Пароль)"), "", "0"},
  };
  for (const auto& c : cases) {
    const auto* entry = EntryNamed(c.entry);
    // Names are cp1251 and are converted only so that failure messages read as UTF-8.
    ASSERT_NE(entry, nullptr) << Cp1251ToUtf8(c.entry);
    Dirty();
    ShowSettingDefault(service, entry->setting, entry->field);
    EXPECT_EQ(SelectedName(), c.selected) << Cp1251ToUtf8(c.entry);
    EXPECT_EQ(service.form.Edit1.caption, c.edit) << Cp1251ToUtf8(c.entry);
    EXPECT_EQ(service.state.ValueText, c.edit) << Cp1251ToUtf8(c.entry);
  }
  // Setting 1, part 1 lists seven names.
  ShowSettingDefault(service, 1, 1);
  EXPECT_EQ(service.form.nastr.items.size(), 7u);
}

// Settings 0 and 35 have no default, so ShowSettingDefault leaves the dirty caption and selection
// untouched.
TEST_F(TerminalSettingShowTest, PrintAndFactoryEntriesShowNoDefault) {
  for (const int setting : {0, 35}) {
    Dirty();
    ShowSettingDefault(service, setting, 1);
    EXPECT_EQ(service.form.Edit1.caption, "old");
    EXPECT_EQ(service.form.nastr.selected, 0);
  }
}

// In "1045020", part 1 is a list choice, and parts 2 and 3 take "045" and "020"; each show leaves
// only its own editor filled.
TEST_F(TerminalSettingShowTest, EachPartOfSetting14ComesFromItsPositions) {
  EXPECT_EQ(ShowSettingValue(service, 14, 1, "1045020"), ValueShowing::Shown);
  EXPECT_EQ(SelectedName(), cp1251("Разрешено"));
  EXPECT_EQ(service.form.Edit1.caption, "");
  EXPECT_EQ(ShowSettingValue(service, 14, 2, "1045020"), ValueShowing::Shown);
  EXPECT_EQ(service.form.Edit1.caption, "045");
  EXPECT_TRUE(service.form.nastr.items.empty());
  EXPECT_EQ(ShowSettingValue(service, 14, 3, "1045020"), ValueShowing::Shown);
  EXPECT_EQ(service.form.Edit1.caption, "020");
}

TEST_F(TerminalSettingShowTest, ReadValues) {
  struct Case {
    const char* what;
    int setting;
    int field;
    std::string value;
    ValueShowing result;
    std::size_t items;
    int selected;
    std::string edit;
  };
  // Amount width is the digit plus one, so 3 shows 4 and 9 shows 10. Department 16 reads the last
  // of sixteen digits. A value shorter than setting 14's whole layout is unreadable even for part
  // 1. Password, frequency and contrast drop their leading positions: "112345678" shows
  // "12345678".
  const Case cases[] = {
      {"one-name list holding 1", 13, 1, "1", ValueShowing::Shown, 1, -1, ""},
      {"one-name list holding 2", 13, 1, "2", ValueShowing::Unreadable, 0, -1, ""},
      {"digit past the last name", 1, 1, "7", ValueShowing::Unreadable, 0, -1, ""},
      {"not a digit", 2, 1, "/", ValueShowing::Unreadable, 0, -1, ""},
      {"last name", 8, 1, "3", ValueShowing::Shown, 4, 3, ""},
      {"department 16", 22, 16, "0000000000000001", ValueShowing::Shown, 2, 1, ""},
      {"amount width 4", 20, 1, "3", ValueShowing::Shown, 0, -1, "4"},
      {"amount width 10", 20, 1, "9", ValueShowing::Shown, 0, -1, "10"},
      {"report type", 33, 1, "002", ValueShowing::Shown, 0, -1, "2"},
      {"password", 25, 2, "112345678", ValueShowing::Shown, 0, -1, "12345678"},
      {"frequency", 29, 2, "0040880", ValueShowing::Shown, 0, -1, "0880"},
      {"contrast", 31, 2, "15255", ValueShowing::Shown, 0, -1, "255"},
      {"short for part 3", 14, 3, "10450", ValueShowing::Unreadable, 0, -1, ""},
      {"short for part 1", 14, 1, "104502", ValueShowing::Unreadable, 0, -1, ""},
      {"short departments", 22, 16, "111", ValueShowing::Unreadable, 0, -1, ""},
      {"empty list value", 1, 1, "", ValueShowing::Unreadable, 0, -1, ""},
      {"empty amount width", 20, 1, "", ValueShowing::Unreadable, 0, -1, ""},
      {"print", 0, 1, "", ValueShowing::NothingToShow, 0, -1, ""},
      {"factory", 35, 1, "", ValueShowing::NothingToShow, 0, -1, ""},
      {"barcodes", 36, 1, "12345678901234567890", ValueShowing::Shown, 0, -1, ""},
      {"setting past the last", 38, 1, "1", ValueShowing::Unreadable, 0, -1, ""},
      {"part past the last", 14, 4, "1045020", ValueShowing::Unreadable, 0, -1, ""},
  };
  // Unlike ShowSettingDefault for settings 0 and 35, ShowSettingValue empties the dirty editors
  // even for Unreadable and NothingToShow results.
  for (const auto& c : cases) {
    Dirty();
    EXPECT_EQ(ShowSettingValue(service, c.setting, c.field, c.value), c.result) << c.what;
    EXPECT_EQ(service.form.nastr.items.size(), c.items) << c.what;
    EXPECT_EQ(service.form.nastr.selected, c.selected) << c.what;
    EXPECT_EQ(service.form.Edit1.caption, c.edit) << c.what;
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

// Setting 3, part 2 reads "212", whose middle digit 1 selects the second name. Models 249, 250 and
// 252 share one list, and model 7 has a reserve in the middle. Model 6 shows the unsupported-cut
// message instead, and models 4 and 0 show neither a list nor a message, yet every model reports
// Shown.
TEST_F(TerminalSettingShowTest, PaperCutNamesFollowTheRegisterModel) {
  struct Case {
    int model;
    std::vector<std::string> names;
    bool unsupported;
  };
  const Case cases[] = {
      {250,
       {cp1251("Отрезка включена"), cp1251("Частичная отрезка"), cp1251("Отрезка запрещена")},
       false},
      {249,
       {cp1251("Отрезка включена"), cp1251("Частичная отрезка"), cp1251("Отрезка запрещена")},
       false},
      {252,
       {cp1251("Отрезка включена"), cp1251("Частичная отрезка"), cp1251("Отрезка запрещена")},
       false},
      {7, {cp1251("Отрезка включена"), cp1251("Резерв"), cp1251("Отрезка запрещена")}, false},
      {6, {}, true},
      {4, {}, false},
      {0, {}, false},
  };
  for (const auto& c : cases) {
    service.session.RegisterModel = c.model;
    dialogs.Clear();
    Dirty();
    EXPECT_EQ(ShowSettingValue(service, 3, 2, "212"), ValueShowing::Shown) << c.model;
    EXPECT_EQ(service.form.nastr.items, c.names) << c.model;
    EXPECT_EQ(service.form.nastr.selected, c.names.empty() ? -1 : 1) << c.model;
    const std::vector<std::string> expected =
        c.unsupported ? std::vector<std::string>{cp1251("Отрезка не поддерживается")}
                      : std::vector<std::string>{};
    EXPECT_EQ(dialogs.messages(), expected) << c.model;
  }
}

// With model 6, choosing the cut entry leaves the list empty and shows the unsupported message
// once.
TEST_F(TerminalSettingShowTest, ChoosingPaperCutWithModel6SaysItIsUnsupported) {
  service.session.RegisterModel = 6;
  ShowSettingDefault(service, 3, 1);
  EXPECT_TRUE(service.form.nastr.items.empty());
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Отрезка не поддерживается")});
}

// Part 3's digit 3 in "223" is past model 7's three names, so the value is unreadable and the list
// is emptied.
TEST_F(TerminalSettingShowTest, OutsideDigitsOfPaperCutAreRefusedWhenThereIsAList) {
  service.session.RegisterModel = 7;
  EXPECT_EQ(ShowSettingValue(service, 3, 3, "223"), ValueShowing::Unreadable);
  EXPECT_TRUE(service.form.nastr.items.empty());
}

}  // namespace
}  // namespace lmk
