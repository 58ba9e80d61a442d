#include <gtest/gtest.h>

#include <cstdlib>

#include "journal_fixtures.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk::test {
namespace {

// A stdout that does not take what a program prints (a full disk, or closed by the caller)
// fails the program with the reason, whatever it printed.
struct LostStdout {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;
  std::string redirect;
  int status;
  std::string err;
};

void PrintTo(const LostStdout& l, std::ostream* os) { *os << l.name; }

class LostStdoutTest : public ::testing::TestWithParam<LostStdout> {
 protected:
  void SetUp() override { WriteFile(folder.path() / "00120045.lmk", GoldenJournal()); }

  TempDir folder;
};

TEST_P(LostStdoutTest, FailsAndSaysSo) {
  const LostStdout& l = GetParam();
  const ToolRun run = RunTool(l.program, l.arguments, folder.path(), l.redirect);
  EXPECT_EQ(run.status, l.status);
  EXPECT_EQ(run.err, l.err);
}

const std::string kFull = "Вывод не записан: stdout: нет места на диске\n";
const std::string kClosed = "Вывод не записан: stdout: поток закрыт\n";

INSTANTIATE_TEST_SUITE_P(
    Programs, LostStdoutTest,
    ::testing::Values(
        LostStdout{"LmkVersionOnAFullDisk", LMK_TOOL, {"--version"}, ">/dev/full", 3, "lmk: " + kFull},
        LostStdout{"LmkHelpClosed", LMK_TOOL, {"journal", "--help"}, ">&-", 3, "lmk: " + kClosed},
        LostStdout{"LmkJournalCheckOnAFullDisk", LMK_TOOL, {"journal", "check", "00120045.lmk"}, ">/dev/full", 3,
                   "lmk: " + kFull},
        LostStdout{"ConfigHelpOnAFullDisk", LMK_CONFIG_TOOL, {"--help"}, ">/dev/full", 3, "lmk-config: " + kFull},
        LostStdout{"JournalConvertClosed", LMK_JOURNAL_TOOL, {"convert", "00120045.lmk"}, ">&-", 7,
                   "lmk-journal: " + kClosed}),
    ParamName<LostStdout>);

// A closed stdout is no free number for the files and the port the program opens: the
// result line went into the trace, and a port in its place would have sent it to the terminal.
TEST(ClosedStdout, GivesItsNumberToNoFile) {
  unsetenv("LMK_PASSWORD");
  TempDir folder;
  SimulatorProcess terminal(folder.path(), 1);
  const ToolRun run =
      RunTool(LMK_TOOL, {"identify", "--port", "1", "--password", "1234", "--trace", "t.txt"}, folder.path(), ">&-");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "lmk: " + kClosed);
  const auto trace = ReadFile(folder.path() / "t.txt");
  ASSERT_TRUE(trace);
  EXPECT_NE(trace->find("port closed"), std::string::npos);
  EXPECT_EQ(trace->find("бод:"), std::string::npos) << *trace;
}

}  // namespace
}  // namespace lmk::test
