/*
 * Tests the main window's connect flow. Typing a password into Edit1 and clicking BitBtn2 sends an
 * identification request over the fake line. The terminal's answer, or its refusal, then decides
 * which controls are visible, the Label4 caption and the session's model and mode. ConnectionTest
 * starts each test with ports 1 and 2 present and an empty dialog log. Parameterised suites vary
 * the password, the reported model and name, malformed answers and refusal statuses, and every
 * failed connection is checked against the one picture in ExpectNotConnected.
 */
#include <cstdint>
#include <vector>

#include "check_byte.h"
#include "window_fixture.h"
#include "cp1251.h"

namespace lmk::test {
namespace {

// Controls a successful connection leaves visible, completed by WithAlwaysVisible: the value
// field, both lists and BitBtn1 to BitBtn4. nastr is not among them, so a connection that left it
// shown would fail the comparison.
const std::set<std::string> kConnected = WithAlwaysVisible(
    {"Edit1", "typ_zag", "ts_nom_kkm", "Label10", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"});
// Picture after a refused or malformed answer: the value field stays, but the lists, BitBtn3 and
// BitBtn4 are gone.
const std::set<std::string> kRefused =
    WithAlwaysVisible({"Edit1", "Label6", "Label7", "Label10", "BitBtn1", "BitBtn2"});
// Picture when the port itself fails: unlike kRefused, Edit1 and Label10 are hidden too.
const std::set<std::string> kPortFailed =
    WithAlwaysVisible({"Label6", "Label7", "BitBtn1", "BitBtn2"});

// Expected bytes on the line for a frame body, with the check byte that WithCheckByte appends.
std::vector<std::uint8_t> Frame(const std::string& body) { return WithCheckByte(body); }

// Identification answer data from frame position 5 on.
std::string AnswerData(const std::string& model, const std::string& mode) {
  // For example, AnswerData("250", "001") is "0250", sixteen N, thirty spaces, then "001". That
  // makes 53 characters with the mode at offsets 50 to 52, so a mode of "00" ends the data one
  // digit short.
  return "0" + model + std::string(16, 'N') + std::string(30, ' ') + mode;
}

// The terminal's password is eight zeros, which is exactly what an empty value field sends.
class ConnectionTest : public ConsoleTest {
 protected:
  void SetUp() override {
    Start({1, 2});
    terminal.identity().password = "00000000";
    // Drops the start-up dialogs, so each test sees only the messages its own clicks produce.
    dialogs.Clear();
  }

  // Types the password into the value field before clicking connect, in the order a user would;
  // the default empty text matches the terminal's eight zeros.
  void Connect(const std::string& password = "") {
    Edit1Change(service, password);
    BitBtn2Click(service);
  }

  // Shared checks for any failed connection: the refused picture, the not-connected caption, a
  // register mode of 123 and the port closed again.
  void ExpectNotConnected() const {
    EXPECT_EQ(VisibleControls(service.form), kRefused);
    EXPECT_EQ(service.form.Label4.caption, cp1251("  ФР не определен"));
    EXPECT_EQ(service.session.RegisterMode, 123);
    EXPECT_FALSE(line.IsOpen());
  }
};

// typed is what goes into the value field; onWire is the eight digits the request must carry.
struct PasswordCase {
  std::string typed;
  std::string onWire;
};

// Gives each case a readable name in gtest output.
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class PasswordTest : public ConnectionTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordTest, SendsEightDigitsOfTheValueField) {
  // The terminal is told to expect onWire, so only the exact digits sent let the connection
  // succeed.
  terminal.identity().password = GetParam().onWire;
  Connect(GetParam().typed);
  // The literal is split after \x0F because a hex escape would otherwise swallow the following
  // digits 0, 1 and 0.
  EXPECT_EQ(line.written(), Frame("\x02\x0F" "010" + GetParam().onWire + "\x03"));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Успешно выполнено")});
}

// Short values are padded with leading zeros and long ones cut to eight. " 12 4" shows spaces
// turning into zeros: three pad zeros, then 0, 12, 0, 4 give 00001204.
INSTANTIATE_TEST_SUITE_P(Passwords, PasswordTest,
                         ::testing::Values(PasswordCase{"1234", "00001234"},
                                           PasswordCase{"123456789012", "12345678"},
                                           PasswordCase{"", "00000000"},
                                           PasswordCase{" 12 4", "00001204"}));

TEST_F(ConnectionTest, UsesTheChosenPortAndRate) {
  // List index 1 selects port 2 and speed index 5 selects 38400 baud, as the assertions check.
  comChange(service, 1);
  speedChange(service, 5);
  Connect();
  EXPECT_EQ(line.lastPort(), 2);
  EXPECT_EQ(line.lastBaud(), 38400);
}

// model and name are what the terminal reports; registerModel, label and message are what the
// window must show for them.
struct RegisterCase {
  int model;
  std::string name;
  int registerModel;
  std::string label;
  std::string message;
};

void PrintTo(const RegisterCase& c, std::ostream* os) { *os << "model " << c.model; }

class RegisterTest : public ConnectionTest, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterTest, ConnectsAndCentresTheRegisterName) {
  const auto& c = GetParam();
  terminal.identity().model = c.model;
  terminal.identity().name = c.name;
  // Clearing the list first proves that connecting refills it with 30 entries rather than keeping
  // old ones.
  service.form.ts_nom_kkm.items.clear();
  Connect("0");

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(service.session.RegisterModel, c.registerModel);
  EXPECT_EQ(service.form.Label4.caption, c.label);
  EXPECT_EQ(VisibleControls(service.form), kConnected);
  EXPECT_EQ(service.form.ts_nom_kkm.items.size(), 30u);
  EXPECT_EQ(service.form.ts_nom_kkm.items.back(), cp1251("30.Сист.администратор"));
  EXPECT_EQ(service.form.typ_zag.selected, 0);
  // A successful connection also empties the value field and its stored text.
  EXPECT_EQ(service.form.Edit1.caption, "");
  EXPECT_EQ(service.state.ValueText, "");
  EXPECT_FALSE(line.IsOpen());
}

// The expected captions fit a left padding of (18 − length) / 2 spaces. Six single-byte cp1251
// letters get 6, seven get 5, sixteen get 1 and an empty name gets 9. The unknown model 123 leaves
// RegisterModel at 0 and shows the unknown-type text in place of the name.
INSTANTIATE_TEST_SUITE_P(
    Registers, RegisterTest,
    ::testing::Values(
        RegisterCase{250, cp1251("Вектор"), 250, "      " + cp1251("Вектор"),
                     cp1251("Успешно выполнено")},
        RegisterCase{7, "ABCDEFG", 7, "     ABCDEFG", cp1251("Успешно выполнено")},
        RegisterCase{4, "0123456789ABCDEF", 4, " 0123456789ABCDEF", cp1251("Успешно выполнено")},
        RegisterCase{6, "", 6, std::string(9, ' '), cp1251("Успешно выполнено")},
        RegisterCase{123, "IGNORED", 0, cp1251("Неизвестный тип ФР"),
                     cp1251("Неизвестный тип ФР")}));

// Stale values are set before connecting to show that a connection puts TableGroup and FieldNumber
// back to 1, the other indices and both selections back to 0, and hides nastr.
TEST_F(ConnectionTest, ConnectingAgainResetsTheSelection) {
  service.state.TableGroup = 8;
  service.state.EntryIndex = 4;
  service.state.SettingNumber = 12;
  service.state.FieldNumber = 3;
  service.form.typ_zag.selected = 7;
  service.form.ts_nom_kkm.selected = 4;
  service.form.nastr.visible = true;
  Connect();
  EXPECT_EQ(service.state.TableGroup, 1);
  EXPECT_EQ(service.state.EntryIndex, 0);
  EXPECT_EQ(service.state.SettingNumber, 0);
  EXPECT_EQ(service.state.FieldNumber, 1);
  EXPECT_EQ(service.form.typ_zag.selected, 0);
  EXPECT_EQ(service.form.ts_nom_kkm.selected, 0);
  EXPECT_EQ(VisibleControls(service.form), kConnected);
}

TEST_F(ConnectionTest, RegisterModeIsTheLowByteOfTheModeNumber) {
  // Each pass reconnects with a new mode; 300 gives 44 because 300 − 256 = 44.
  for (const auto& [mode, expected] : {std::pair{8, 8}, {300, 44}, {2, 2}, {0, 0}}) {
    terminal.identity().mode = mode;
    Connect();
    EXPECT_EQ(service.session.RegisterMode, expected) << mode;
  }
}

// registerModel is what the session holds after the failure. A model already parsed stays, as in
// LetterInMode, where 250 was read before the mode was refused.
struct MalformedCase {
  const char* name;
  std::string data;
  int registerModel;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedTest : public ConnectionTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedTest, IsAnInternalErrorAndLeavesTheWindowNotConnected) {
  terminal.faults().nextAnswerData = GetParam().data;
  Connect();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Внутренняя ошибка")});
  EXPECT_EQ(service.session.RegisterModel, GetParam().registerModel);
  ExpectNotConnected();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MalformedTest,
    ::testing::Values(MalformedCase{"LetterInModel", AnswerData("2A0", "001"), 0},
                      MalformedCase{"LetterInMode", AnswerData("250", "0x1"), 250},
                      MalformedCase{"EndsBeforeTheMode", AnswerData("250", "00"), 0},
                      MalformedCase{"NameOnly", "0250" + std::string(16, 'N'), 0}),
    CaseName<MalformedCase>);

// The first connection reads a full 53-character answer. The second answer stops at 20 characters,
// so any mode digits found at offset 50 could only be left over from the first.
TEST_F(ConnectionTest, ModeDigitsAreNotReadFromAnEarlierLongerFrame) {
  Connect();
  ASSERT_EQ(VisibleControls(service.form), kConnected);
  dialogs.Clear();
  terminal.faults().nextAnswerData = "0250" + std::string(16, 'N');
  Connect();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Внутренняя ошибка")});
  ExpectNotConnected();
}

struct RefusalCase {
  const char* name;
  std::optional<std::uint8_t> status;  // none: the terminal stays silent
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public ConnectionTest, public ::testing::WithParamInterface<RefusalCase> {};

// The first connection succeeds with model 250, so the later refusal must clear RegisterModel back
// to 0 rather than keep it.
TEST_P(RefusalTest, ShowsTheRefusalAndForgetsTheEarlierConnection) {
  Connect();
  ASSERT_EQ(service.session.RegisterModel, 250);
  dialogs.Clear();
  if (GetParam().status) {
    terminal.faults().refuseNext = *GetParam().status;
  } else {
    terminal.faults().silent = true;
  }
  Connect();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{GetParam().message});
  EXPECT_EQ(service.session.RegisterModel, 0);
  ExpectNotConnected();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"Nak", 0x15, cp1251("Не выполнено (ошибка КС)")},
        RefusalCase{"Can", 0x18,
                    cp1251("Не выполнено (неверные данные, недопустимое состояние ЛМК \r"
                           "или нет запрошенных данных)")},
        RefusalCase{"B", 'B',
                    cp1251("Не выполнено (недопустимое состояние ФР,\r"
                           "ошибка системы данных ЛМК или неверный пароль)")},
        RefusalCase{"F", 'F', cp1251("Не выполнено (режим в ЛМК 'без сети')")},
        RefusalCase{"Silence", std::nullopt, cp1251("Нет ответа от ЛМК")}),
    CaseName<RefusalCase>);

// The terminal expects 00001234 but 4321 goes out as 00004321, and the window shows the same
// message as the 'B' refusal case.
TEST_F(ConnectionTest, AWrongPasswordIsRefused) {
  terminal.identity().password = "00001234";
  Connect("4321");
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{cp1251("Не выполнено (недопустимое состояние ФР,\r"
                                            "ошибка системы данных ЛМК или неверный пароль)")});
  ExpectNotConnected();
}

// The terminal never answers. The pump callback presses abort once the request has been written
// and Label5, shown while waiting, is visible.
TEST_F(ConnectionTest, AbortWhileWaitingAcknowledgesAndReportsAChecksumRefusal) {
  terminal.faults().silent = true;
  const std::uint32_t start = clock.Now();
  pump.OnPump([&](std::uint64_t) {
    if (!line.written().empty() && service.form.Label5.visible) BitBtn6Click(service);
  });
  Connect();

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Не выполнено (ошибка КС)")});
  // The request frame is 15 bytes: 0x02, 0x0F, "010", eight password digits, 0x03 and the check
  // byte. The acknowledgement the abort sends therefore starts at offset 15.
  const std::vector<std::uint8_t> ack{0x02, 0x08, '0', '0', '0', 0x06, 0x03, 0xC0};
  ASSERT_GE(line.written().size(), 15u + ack.size());
  EXPECT_TRUE(std::equal(ack.begin(), ack.end(), line.written().begin() + 15));
  // Less than 1000 ms of virtual time shows the abort cut the wait short.
  EXPECT_LT(clock.Now() - start, 1000u);
  ExpectNotConnected();
}

TEST_F(ConnectionTest, APortThatFailsToOpenKeepsTheValueFieldHidden) {
  // With no ports present, opening fails before anything is written, and the session keeps model 0
  // and mode 123.
  line.SetPresentPorts({});
  Connect("1234");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
  EXPECT_EQ(VisibleControls(service.form), kPortFailed);
  EXPECT_TRUE(line.written().empty());
  EXPECT_EQ(service.session.RegisterModel, 0);
  EXPECT_EQ(service.session.RegisterMode, 123);
}

// With no port at all, the connect button fails on the port even though no password was typed.
TEST_F(ConsoleTest, WithNoPortFoundConnectingFailsOnThePort) {
  Start({});
  dialogs.Clear();
  BitBtn2Click(service);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
}

}  // namespace
}  // namespace lmk::test
