/*
 * Tests RegisterSettingView, which maps a model, an entry index and the value read from the
 * register to what the window shows: a list selection, an edit text, the reserve marker, nothing,
 * or an unreadable mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "cp1251.h"
#include "register_setting_value.h"

namespace lmk {
namespace {

struct ReadCase {
  const char* what;
  int model;
  int entry;
  std::string value;
  ValueShowing code;
  std::string edit;      // Edit1
  std::size_t items;     // nastr items
  std::string selected;  // nastr's selected item, "" for none
};

TEST(RegisterRead, ShowsTheValueByTheEntryKind) {
  // A reserve reads 0 or 1 on model 4 but only 0 on model 7. A list digit must index its names, so
  // "003" fails a two-item list, and "00/" fails because '/' lies just below '0'. Numbers lose
  // their leading zeros. Model 0 has no table, and entry 41 of model 6 is past its factory entry
  // 40.
  const ReadCase cases[] = {
      {"reserve of model 4 reads 0 or 1", 4, 45, "001", ValueShowing::Reserved, "", 1, cp1251("Резерв")},
      {"reserve of model 4 beyond 1", 4, 45, "002", ValueShowing::Unreadable, "", 0, ""},
      {"reserve of model 7 reads 0", 7, 31, "000", ValueShowing::Reserved, "", 1, cp1251("Резерв")},
      {"reserve of model 7 only 0", 7, 31, "001", ValueShowing::Unreadable, "", 0, ""},
      {"two-item list, digit 3", 249, 2, "003", ValueShowing::Unreadable, "", 0, ""},
      {"two-item list, last digit", 249, 2, "001", ValueShowing::Shown, "", 2, cp1251("1 - разрешено")},
      {"digit below 0", 249, 2, "00/", ValueShowing::Unreadable, "", 0, ""},
      {"value too short for a digit", 249, 2, "0", ValueShowing::Unreadable, "", 0, ""},
      {"three-item list", 249, 7, "002", ValueShowing::Shown, "", 3, cp1251("2 - частичная отрезка")},
      {"five-item list of model 6", 6, 29, "003", ValueShowing::Shown, "", 5, cp1251("3 - Время")},
      {"number of zeros", 249, 1, "000", ValueShowing::Shown, "0", 0, ""},
      {"number with a leading zero", 249, 1, "042", ValueShowing::Shown, "42", 0, ""},
      {"number of model 4", 4, 43, "255", ValueShowing::Shown, "255", 0, ""},
      {"print entry", 249, 0, "000", ValueShowing::NothingToShow, "", 0, ""},
      {"factory entry", 4, 47, "000", ValueShowing::NothingToShow, "", 0, ""},
      {"no register", 0, 0, "000", ValueShowing::Unreadable, "", 0, ""},
      {"past the factory entry", 6, 41, "000", ValueShowing::Unreadable, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ValueView view = RegisterSettingView(c.model, c.entry, c.value);
    EXPECT_EQ(view.showing, c.code);
    EXPECT_EQ(view.field, c.edit);
    EXPECT_EQ(view.names.size(), c.items);
    // An empty expected name means no selection, which the view marks as chosen -1.
    if (c.selected.empty()) {
      EXPECT_EQ(view.chosen, -1);
    } else {
      ASSERT_GE(view.chosen, 0);
      EXPECT_EQ(view.names.at(static_cast<std::size_t>(view.chosen)), c.selected);
    }
  }
}

TEST(RegisterRead, UsesAtMostFortyCharactersOfTheValue) {
  const std::string value = "00" + std::string(45, '7');
  const ValueView view = RegisterSettingView(6, 33, value);
  EXPECT_EQ(view.showing, ValueShowing::Shown);
  // The first 40 characters are "00" and 38 sevens; dropping the leading zeros leaves the 38
  // sevens.
  EXPECT_EQ(view.field, std::string(38, '7'));
}

}  // namespace
}  // namespace lmk
