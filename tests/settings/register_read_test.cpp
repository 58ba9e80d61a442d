#include <gtest/gtest.h>

#include <string>

#include "cp1251.h"
#include "main_form.h"
#include "register_setting_value.h"

namespace lmk {
namespace {

struct ReadCase {
  const char* what;
  int model;
  int entry;
  std::string value;
  RegisterShowing code;
  std::string edit;      // Edit1 afterwards
  std::size_t items;     // nastr items afterwards
  std::string selected;  // nastr's selected item, "" for none
};

// A form still showing an earlier read, so that every case also proves the emptying.
MainForm StaleForm() {
  MainForm form;
  form.Edit1.caption = "17";
  form.nastr.items = {"a", "b"};
  form.nastr.selected = 1;
  return form;
}

TEST(RegisterRead, ShowsTheValueByTheEntryKind) {
  const ReadCase cases[] = {
      {"reserve of model 4 reads 0 or 1", 4, 45, "001", kRegisterReserved, "", 1, cp1251("Резерв")},
      {"reserve of model 4 beyond 1", 4, 45, "002", kRegisterUnreadable, "", 0, ""},
      {"reserve of model 7 reads 0", 7, 31, "000", kRegisterReserved, "", 1, cp1251("Резерв")},
      {"reserve of model 7 only 0", 7, 31, "001", kRegisterUnreadable, "", 0, ""},
      {"two-item list, digit 3", 249, 2, "003", kRegisterUnreadable, "", 0, ""},
      {"two-item list, last digit", 249, 2, "001", kRegisterShown, "", 2, cp1251("1 - разрешено")},
      {"digit below 0", 249, 2, "00/", kRegisterUnreadable, "", 0, ""},
      {"value too short for a digit", 249, 2, "0", kRegisterUnreadable, "", 0, ""},
      {"three-item list", 249, 7, "002", kRegisterShown, "", 3, cp1251("2 - частичная отрезка")},
      {"five-item list of model 6", 6, 29, "003", kRegisterShown, "", 5, cp1251("3 - Время")},
      {"number of zeros", 249, 1, "000", kRegisterShown, "0", 0, ""},
      {"number with a leading zero", 249, 1, "042", kRegisterShown, "42", 0, ""},
      {"number of model 4", 4, 43, "255", kRegisterShown, "255", 0, ""},
      {"print entry", 249, 0, "000", kRegisterNothingToShow, "", 0, ""},
      {"factory entry", 4, 47, "000", kRegisterNothingToShow, "", 0, ""},
      {"no register", 0, 0, "000", kRegisterUnreadable, "", 0, ""},
      {"past the factory entry", 6, 41, "000", kRegisterUnreadable, "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MainForm form = StaleForm();
    EXPECT_EQ(ShowRegisterSettingValue(form, c.model, c.entry, c.value), c.code);
    EXPECT_EQ(form.Edit1.caption, c.edit);
    EXPECT_EQ(form.nastr.items.size(), c.items);
    if (c.selected.empty()) {
      EXPECT_EQ(form.nastr.selected, -1);
    } else {
      ASSERT_GE(form.nastr.selected, 0);
      EXPECT_EQ(form.nastr.items.at(static_cast<std::size_t>(form.nastr.selected)), c.selected);
    }
  }
}

TEST(RegisterRead, UsesAtMostFortyCharactersOfTheValue) {
  MainForm form;
  const std::string value = "00" + std::string(45, '7');
  EXPECT_EQ(ShowRegisterSettingValue(form, 6, 33, value), kRegisterShown);
  EXPECT_EQ(form.Edit1.caption, std::string(38, '7'));
}

}  // namespace
}  // namespace lmk
