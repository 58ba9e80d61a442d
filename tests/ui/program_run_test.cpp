#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "pseudo_terminal.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk::test {
namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ExitCase {
  std::string name;
  bool portPresent;                    // Com 1 is a device; no other port is
  std::string box;                     // the robot's record of the boxes it answered
  std::optional<std::string> settings;  // arn.cfg afterwards

  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramRunTest : public testing::TestWithParam<ExitCase> {};

// The program's own main(), started in a folder that holds nothing but its ports, runs to
// its end once "Выход" is pressed: the window and everything it owns go without a fault
// (the sanitizer build would fail the status), and the port and the rate are saved.
TEST_P(ProgramRunTest, ExitEndsMainWithStatusZero) {
  const ExitCase& c = GetParam();
  TempDir folder;
  const auto work = folder.path() / "work";
  const auto ports = work / "ports";
  std::filesystem::create_directories(ports);
  PseudoTerminal device;
  for (int n = 1; n <= 16; ++n) {
    // A dangling link names a port without a device, whatever the machine has.
    const std::filesystem::path target =
        n == 1 && c.portPresent ? device.slave() : std::filesystem::path("/nonexistent/device");
    std::filesystem::create_symlink(target, ports / ("com" + std::to_string(n)));
  }

  const ToolRun run = RunTool(LMK_EXIT_ROBOT_PATH, {}, folder.path() / "work");

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, c.box + "pressed: Выход\n");
  EXPECT_EQ(ReadBytes(work / "arn.cfg"), c.settings);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramRunTest,
    testing::Values(ExitCase{"WithAPort", true, "", "13"},
                    ExitCase{"WithoutPorts", false,
                             "box: Не найдено ни одного свободного COM-порта.\n"
                             "Завершите работу программы\n",
                             std::nullopt}),
    [](const testing::TestParamInfo<ExitCase>& c) { return c.param.name; });

// The window's trace is created anew for its owner alone, and the start-up's opening of
// Com 1 is in it.
TEST(ProgramRunTest, TraceFileIsTheOwnersAlone) {
  TempDir folder;
  const auto work = folder.path() / "work";
  std::filesystem::create_directories(work / "ports");
  PseudoTerminal device;
  std::filesystem::create_symlink(device.slave(), work / "ports" / "com1");
  const auto trace = work / "exchange.trace";
  { std::ofstream(trace) << "an earlier trace"; }
  std::filesystem::permissions(trace, std::filesystem::perms(0644));

  const ToolRun run = RunTool(LMK_EXIT_ROBOT_PATH, {"--trace", trace.string()}, work);

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::filesystem::status(trace).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadBytes(trace)->find("an earlier trace"), std::string::npos);
}

// Unknown arguments are refused before Qt looks for a display.
TEST(ProgramRunTest, AnUnknownOptionWithoutADisplayIsAUsageError) {
  TempDir folder;
  const ToolRun run =
      RunTool("/usr/bin/env", {"-i", "PATH=/usr/bin:/bin", LMK_SERVICE_PATH, "-V"}, folder.path());
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "lmk-service: unknown option -V\n"
            "Usage: lmk-service [--help | --version] [Qt options]\n"
            "Try 'lmk-service --help'.\n");
}

}  // namespace
}  // namespace lmk::test
