#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cp1251.h"
#include "program_fixture.h"

namespace lmk::test {
namespace {

struct FailureCase {
  std::string name;
  int groupIndex;
  int entryIndex;
  const char* button;
  std::function<void(ConnectedProgram&)> prepare;
  bool windowAsBefore;  // else the not-connected window of a failed connection

  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class HandlerFailureTest : public testing::TestWithParam<FailureCase> {};

// An exception deep in an exchange (the line, a file system call) ends the handler as an
// internal error: the message of code 6, the port closed, and the window given back rather
// than left with "Выход", "Установить связь" and the action buttons hidden.
TEST_P(HandlerFailureTest, AnExceptionEndsAsAnInternalErrorWithTheWindowBack) {
  const FailureCase& c = GetParam();
  ConnectedProgram program;
  program.Choose(c.groupIndex, c.entryIndex);
  if (c.prepare) c.prepare(program);
  const auto before = VisibleControls(program.service.form);
  program.line.throwOnWrite = true;

  program.events.Click(program.service, c.button);

  EXPECT_EQ(program.dialogs.messages(), std::vector<std::string>{cp1251("Внутренняя ошибка")});
  EXPECT_FALSE(program.line.IsOpen());
  const auto after = VisibleControls(program.service.form);
  if (c.windowAsBefore) {
    EXPECT_EQ(after, before);
  } else {
    EXPECT_EQ(after, WithAlwaysVisible({"Edit1", "Label6", "Label7", "Label10", "BitBtn1", "BitBtn2"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerFailureTest,
    testing::Values(
        FailureCase{"Connect", 0, 0, "BitBtn2", {}, false},
        FailureCase{"Read", 0, 3, "BitBtn3", {}, true},
        FailureCase{"Write", 0, 3, "BitBtn4", [](ConnectedProgram& p) { p.events.Edit(p.service, "A"); }, true},
        FailureCase{"GoodsLoad", 9, 0, "BitBtn5",
                    [](ConnectedProgram& p) {
                      std::filesystem::create_directories(p.folder.path() / "bd_tovar");
                      WriteBytes(p.folder.path() / "bd_tovar" / "goods.tov", GoodsFile(3));
                      p.dialogs.ChooseNextFile(p.folder.path() / "bd_tovar" / "goods.tov");
                    },
                    true}),
    [](const testing::TestParamInfo<FailureCase>& c) { return c.param.name; });

}  // namespace
}  // namespace lmk::test
