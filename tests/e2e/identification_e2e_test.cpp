/*
 * Checks the link layer against a simulator process over a pseudo-terminal linked as Com 1. For
 * each password it opens the port, drains the line and sends request "01" with the password as an
 * eight-digit field, then waits for the answer. The right password gets a 60-byte frame that
 * echoes the command and the model as "007". The wrong password is refused with kRefusedB.
 */
#include <gtest/gtest.h>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "link.h"
#include "port.h"
#include "result_codes.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk {
namespace {

// The program's link against the simulator process over a pseudo-terminal linked as Com 1.
TEST(IdentificationEndToEnd, TheSimulatorAnswersOverAPseudoTerminal) {
  test::TempDir folder;
  test::SimulatorProcess simulator(folder.path(), 1, {"--password", "4321", "--model", "7"});
  TermiosLine line(folder.path());
  test::SteadyPump pump;
  Port port(line, pump);
  int abortFlag = 0;
  Link link(port, pump, abortFlag);

  // The right password is tried again after the wrong one, so a refusal must not leave the link
  // unusable.
  for (const char* password : {"4321", "1111", "4321"}) {
    // Each round opens the port again, so every password starts from a fresh open and a drained
    // line.
    ASSERT_EQ(port.OpenPort(1, 115200), 0);
    PortGuard guard(port);
    EXPECT_EQ(link.DrainLine(), 0);
    ASSERT_EQ(link.SendRequest(MakeRequest("01", DigitField(password, 8))), 0);
    PumpWait(pump, 1);
    const ResultCode result = link.AwaitAnswerAbortable();
    if (std::string_view(password) != "4321") {
      EXPECT_EQ(result, kRefusedB) << "a wrong password is refused";
      continue;
    }
    ASSERT_EQ(result, kOk);
    const auto frame = link.LastFrame();
    ASSERT_EQ(frame.size(), 60u);
    EXPECT_EQ(std::string(frame.begin() + 2, frame.begin() + 4), "01");
    EXPECT_EQ(std::string(frame.begin() + 6, frame.begin() + 9), "007");
  }
}

}  // namespace
}  // namespace lmk
