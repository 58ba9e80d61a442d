/*
 * Feeds ShowRegisterSettingView register setting values for several models and entries after
 * planting an earlier read's leftovers. For each case it checks what Edit1, ValueText and the
 * nastr list hold afterwards, and that no dialog was shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "cp1251.h"
#include "no_line.h"
#include "register_setting_value.h"
#include "scripted_dialogs.h"
#include "table_value_view.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

// A register setting's value in the window's editors: whatever an earlier read left there
// goes, whichever way the value shows.
TEST(RegisterSettingShow, EmptiesTheEditorsOfAnEarlierRead) {
  struct Case {
    const char* what;
    int model;
    int entry;
    std::string value;
    std::string edit;      // Edit1 afterwards
    std::size_t items;     // nastr items afterwards
    std::string selected;  // nastr's selected item, "" for none
  };
  // Model 4's entry 45 lists only the reserve item. Entry 2's value 3 is unreadable and leaves
  // nothing. List value 2 selects the partial-cut name, and "042" shows as 42. Entry 0 and model 0
  // show nothing.
  const Case cases[] = {
      {"reserve", 4, 45, "001", "", 1, cp1251("Резерв")},
      {"unreadable digit", 249, 2, "003", "", 0, ""},
      {"list", 249, 7, "002", "", 3, cp1251("2 - частичная отрезка")},
      {"number", 249, 1, "042", "42", 0, ""},
      {"print entry", 249, 0, "000", "", 0, ""},
      {"no register", 0, 0, "000", "", 0, ""},
  };
  VirtualClock clock;
  VirtualPump pump{clock};
  test::NoLine line;
  test::ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Planted before every case, so each expectation proves the show cleared or replaced these
    // leftovers.
    service.form.Edit1.caption = "17";
    service.form.nastr.items = {"a", "b"};
    service.form.nastr.selected = 1;
    ShowRegisterSettingView(service, RegisterSettingView(c.model, c.entry, c.value));
    EXPECT_EQ(service.form.Edit1.caption, c.edit);
    EXPECT_EQ(service.state.ValueText, c.edit);
    ASSERT_EQ(service.form.nastr.items.size(), c.items);
    if (c.selected.empty()) {
      EXPECT_EQ(service.form.nastr.selected, -1);
    } else {
      ASSERT_GE(service.form.nastr.selected, 0);
      EXPECT_EQ(service.form.nastr.items.at(static_cast<std::size_t>(service.form.nastr.selected)),
                c.selected);
    }
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace lmk
