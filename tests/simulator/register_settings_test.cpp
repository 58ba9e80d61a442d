/*
 * Checks the register's numbered settings through command 51 (read), 52 (write), 50 (print) and 53
 * (reset). The model set in identity() chooses how many settings there are and which values each
 * one accepts. Values are three characters, and reads name setting k as entry k + 1 while writes
 * name it as k. Model 0 has no register and model 300 is unknown, so both refuse every command
 * except 53.
 */
#include <string>

#include "terminal_fixture.h"

namespace lmk::test {
namespace {

class RegisterSettingsTest : public TerminalTest {
 protected:
  Bytes Send(std::string_view commandAndData) { return ReplyTo(Frame(commandAndData)); }
  void UseModel(int model) { terminal_.identity().model = model; }
};

// Pads to two digits: Two(7) is "07", Two(37) is "37".
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Reads number setting k as k + 1, writes as k.
TEST_F(RegisterSettingsTest, EachFamilyHasItsSettingsBetweenTheCommands) {
  const struct {
    int model;
    int settings;
  } cases[] = {{249, 36}, {250, 36}, {252, 36}, {6, 39}, {7, 41}, {4, 46}};
  for (const auto& c : cases) {
    UseModel(c.model);
    EXPECT_EQ(Send("51" "0" "02"), AckThen("51" "0" "02" "001")) << c.model;
    // With 36 settings, entry 37 is the last one that can be read. Its answer frame is 12 bytes
    // (STX, length, "51", '0', two entry digits, three value digits, ETX, check), which follows
    // the 8-byte ACK frame.
    EXPECT_EQ(Send("51" "0" + Two(c.settings + 1)).size(), 8u + 12u) << c.model;
    EXPECT_EQ(Send("51" "0" "01"), kCanFrame) << c.model;
    // With 36 settings, reading entry 38 and writing setting 37 both fall past the end and are
    // refused.
    EXPECT_EQ(Send("51" "0" + Two(c.settings + 2)), kCanFrame) << c.model;
    EXPECT_EQ(Send("52" "0" + Two(c.settings + 1) + "000"), kCanFrame) << c.model;
  }
}

TEST_F(RegisterSettingsTest, WritesTakeValuesByTheKindOfTheSetting) {
  const struct {
    int model;
    int setting;
    const char* accepted;
    const char* refused;
  } cases[] = {
      {250, 1, "099", "09a"},   // number
      {250, 2, "001", "002"},   // two choices
      {250, 5, "002", "003"},   // three
      {250, 34, "003", "004"},  // four
      {250, 29, "255", "25 "},  // number
      {6, 13, "004", "005"},    // five
      {6, 29, "004", "005"},
      {6, 39, "001", "002"},
      {7, 14, "003", "004"},
      {7, 17, "002", "010"},  // a choice is "00" and its digit
      {4, 16, "003", "004"},
      {4, 28, "004", "005"},
      {4, 46, "001", "002"},
  };
  for (const auto& c : cases) {
    // Fresh state for each case, so a value left from an earlier case cannot satisfy the read.
    terminal_.state() = {};
    UseModel(c.model);
    const std::string write = "52" "0" + Two(c.setting);
    const std::string read = "51" "0" + Two(c.setting + 1);
    EXPECT_EQ(Send(write + c.refused), kCanFrame) << c.model << ':' << c.setting;
    EXPECT_EQ(Send(write + c.accepted), kDoneFrames) << c.model << ':' << c.setting;
    EXPECT_EQ(Send(read), AckThen(read + c.accepted)) << c.model << ':' << c.setting;
  }
}

TEST_F(RegisterSettingsTest, RequestsTheRegisterCannotTakeAreRefused) {
  const struct {
    const char* what;
    int model;
    std::string request;
  } cases[] = {
      {"write of the print entry", 250, "52" "0" "00" "000"},
      {"value of 2 characters", 250, "52" "0" "01" "01"},
      {"value of 4 characters", 250, "52" "0" "01" "0001"},
      {"reserved entry of model 7", 7, "52" "0" "31" "000"},
      {"reserved entry of model 4", 4, "52" "0" "45" "000"},
      {"print with data", 250, "50" "0" "1"},
      {"reset with data", 250, "53" "0" "1"},
      {"read without a register", 0, "51" "0" "02"},
      {"write without a register", 0, "52" "0" "01" "001"},
      {"print without a register", 0, "50" "0"},
      {"read with an unknown model", 300, "51" "0" "02"},
  };
  for (const auto& c : cases) {
    UseModel(c.model);
    EXPECT_EQ(Send(c.request), kCanFrame) << c.what;
  }
}

TEST_F(RegisterSettingsTest, ReservedEntriesReadAsZero) {
  UseModel(7);
  // Reserved entries refuse writes but read as "000". For model 7, entry 32 is setting 31, the
  // same setting whose write the refusal test names.
  EXPECT_EQ(Send("51" "0" "32"), AckThen("51" "0" "32" "000"));
  UseModel(4);
  EXPECT_EQ(Send("51" "0" "46"), AckThen("51" "0" "46" "000"));
}

TEST_F(RegisterSettingsTest, PrintKeepsTheValuesAndResetRestoresThem) {
  ASSERT_EQ(Send("52" "0" "01" "042"), kDoneFrames);
  ASSERT_EQ(Send("52" "0" "02" "001"), kDoneFrames);
  // Print takes no data and keeps setting 1 at 042, which is read back through entry 02.
  EXPECT_EQ(Send("50" "0"), kDoneFrames);
  EXPECT_EQ(Send("51" "0" "02"), AckThen("51" "0" "02" "042"));
  // Reset puts setting 1 back to 001 and setting 2, read through entry 03, back to 000.
  EXPECT_EQ(Send("53" "0"), kDoneFrames);
  EXPECT_EQ(Send("51" "0" "02"), AckThen("51" "0" "02" "001"));
  EXPECT_EQ(Send("51" "0" "03"), AckThen("51" "0" "03" "000"));
}

TEST_F(RegisterSettingsTest, ResetIsTheOneCommandWithoutARegister) {
  UseModel(0);
  EXPECT_EQ(Send("53" "0"), kDoneFrames);
}

}  // namespace
}  // namespace lmk::test
