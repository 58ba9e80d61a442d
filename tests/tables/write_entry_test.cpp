/*
 * Parameterised checks of writing one table entry through the tables fixture. Each case connects
 * to a terminal of a given model, chooses a group and entry, and writes a text. It then compares
 * what went out on the line, the messages shown, the controls left visible and whether the line
 * was closed again. Accepted texts are checked as encoded requests, and refused ones as a message
 * with nothing sent. Factory resets are checked as a question answered before anything is sent,
 * with the answer queued ahead of the Write that asks it.
 */
#include "tables_fixture.h"

namespace lmk::test {
namespace {

using WriteEntryTest = TablesTest;

struct WriteCase {
  std::string name;
  int model;
  int group;
  int entry;
  std::string text;
  int length;
  // In every case the length is four more than the characters of this text: "02001" plus six
  // letters is 11 characters with length 15, and "500" is 3 characters with length 7. For groups 1
  // to 7 the two-digit entry part is the entry plus one (entry 29 gives "030"), while group 9
  // keeps the entry itself (entry 32 gives "032").
  std::string request;  // command, "0", entry number, value
};

// Prints only the case name, so a failing parameter is reported by name rather than as the bytes
// of all its fields.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteRequestTest : public TablesTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteRequestTest, SendsTheEncodedValue) {
  const auto& c = GetParam();
  Connect(c.model);
  Choose(c.group, c.entry);
  Write(c.text);
  // The whole request must match, so any extra or missing byte fails the case.
  EXPECT_EQ(Sent(), Request(c.length, c.request));
  // A write leaves the line closed again, so the next operation starts from a closed port.
  EXPECT_FALSE(line.IsOpen());
}

// Thirty-six letters followed by nine digits gives 45 characters, longer than every limit below,
// so each cut shows as a prefix of known length: 21, 18, 40 or 38.
const std::string k45 = std::string(36, 'D') + "123456789";

// Texts are cut per group and model: names to 21 characters (18 on model 6), departments to 40 (38
// on model 6), receipt lines to 38 on model 6, while payment types keep 40 there. An empty name
// goes out as one blank. Passwords are padded with zeros to eight digits, key codes and register
// numbers to three. Entry 0 of group 9 sends "000" whatever was typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, WriteRequestTest,
    ::testing::Values(
        WriteCase{"SixCharacterName", 250, 1, 0, cp1251("Иванов"), 15, "02001" + cp1251("Иванов")},
        WriteCase{"EmptyNameIsOneBlank", 250, 1, 0, "", 10, "02001 "},
        WriteCase{"NameCutTo21", 250, 1, 29, k45, 30, "02030" + k45.substr(0, 21)},
        WriteCase{"NameCutTo18ForModel6", 6, 1, 0, k45, 27, "02001" + k45.substr(0, 18)},
        WriteCase{"DepartmentCutTo40", 250, 2, 15, k45, 49, "03016" + k45.substr(0, 40)},
        WriteCase{"DepartmentCutTo38ForModel6", 6, 2, 0, k45, 47, "03001" + k45.substr(0, 38)},
        WriteCase{"ReceiptLineCutTo38ForModel6", 6, 4, 10, k45, 47, "05011" + k45.substr(0, 38)},
        WriteCase{"PaymentTypeKeeps40ForModel6", 6, 5, 3, k45, 49, "06004" + k45.substr(0, 40)},
        WriteCase{"Password4Digits", 250, 7, 0, "1234", 17, "08001" "00001234"},
        WriteCase{"EmptyPassword", 250, 7, 29, "", 17, "08030" "00000000"},
        WriteCase{"KeyCode7", 250, 9, 1, "7", 12, "43001" "007"},
        WriteCase{"KeyCode255", 250, 9, 32, "255", 12, "43032" "255"},
        WriteCase{"KeyboardPrint", 250, 9, 0, "99", 12, "43000" "000"},
        WriteCase{"TerminalSetting", 250, 8, 1, "", 12, "4100101" "3"},
        WriteCase{"RegisterPrint", 250, 13, 0, "", 7, "500"},
        WriteCase{"RegisterNumber", 250, 13, 1, "99", 12, "52001" "099"}),
    CaseName<WriteCase>);

// A typed rate and the four-digit field, in hundredths of a percent, that it must become.
struct RateCase {
  std::string text;
  std::string field;
};

class TaxRateTest : public TablesTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(TaxRateTest, SendsHundredthsOfAPercent) {
  Connect();
  Choose(6, 2);
  Write(GetParam().text);
  // Entry 2 of group 6 goes out as "07003"; 13 is its nine characters plus four, as in the writes
  // above.
  EXPECT_EQ(Sent(), Request(13, "07003" + GetParam().field));
}

// Whole numbers are scaled by 100 (18 becomes 1800), a comma stands for the point, and missing
// decimals are zeros. A third decimal is dropped rather than rounded: 1.259 gives 0125, not 0126.
// Four digits with no point, as 1234, go out as they stand, and an empty text becomes 0000.
INSTANTIATE_TEST_SUITE_P(Rates, TaxRateTest,
                         ::testing::Values(RateCase{"18", "1800"}, RateCase{"18.00", "1800"},
                                           RateCase{"5", "0500"}, RateCase{"5.00", "0500"},
                                           RateCase{".25", "0025"}, RateCase{"1234", "1234"},
                                           RateCase{"18,25", "1825"}, RateCase{"", "0000"},
                                           RateCase{"7.", "0700"}, RateCase{"1.259", "0125"}));

// A value the form refuses before sending, with the one message it must show.
struct RefusalCase {
  std::string name;
  int group;
  int entry;
  std::string text;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedValueTest : public TablesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedValueTest, ShowsWhyAndSendsNothing) {
  const auto& c = GetParam();
  Connect();
  Choose(c.group, c.entry);
  Write(c.text);
  EXPECT_TRUE(Sent().empty());
  // Exactly one message, so a refusal followed by a second dialog fails.
  EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
  // After the refusal the value editor and both buttons are visible again.
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"Edit1", "BitBtn3", "BitBtn4"}));
  EXPECT_FALSE(line.IsOpen());
}

const std::string kBadValue = cp1251("Недопустимое значение");
const std::string kBadFormat = cp1251("Неверный формат");

// These rates go to entry 0 of group 6, where "18.5", "1.5", "123" and "1a" are a bad value, while
// "123.4" and five digits are a bad format. A password of nine digits has its own length message.
// A key code above 255 or holding a letter is a bad value, while four digits is a format error.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedValueTest,
    ::testing::Values(RefusalCase{"Rate18_5", 6, 0, "18.5", kBadValue},
                      RefusalCase{"Rate1_5", 6, 0, "1.5", kBadValue},
                      RefusalCase{"Rate123", 6, 0, "123", kBadValue},
                      RefusalCase{"RateLetter", 6, 0, "1a", kBadValue},
                      RefusalCase{"Rate123_4", 6, 0, "123.4", kBadFormat},
                      RefusalCase{"Rate12345", 6, 0, "12345", kBadFormat},
                      RefusalCase{"PasswordOf9", 7, 0, "123456789",
                                  cp1251("Длина пароля больше 8 символов")},
                      RefusalCase{"PasswordWithLetter", 7, 0, "12a4", kBadValue},
                      RefusalCase{"KeyCode256", 9, 1, "256", kBadValue},
                      RefusalCase{"KeyCodeLetter", 9, 1, "1x", kBadValue},
                      RefusalCase{"KeyCode1234", 9, 1, "1234", cp1251("Ошибка формата")}),
    CaseName<RefusalCase>);

// A text ending in the byte 0x03 is dropped silently: nothing sent, no message, and the name
// editor with its label comes back as after any group 1 write.
TEST_F(WriteEntryTest, ValueHoldingTheEndByteIsNotSent) {
  Connect();
  Choose(1);
  Write("ab\x03");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(VisibleControls(service.form),
            ConnectedWith({"Edit1", "Label10", "BitBtn3", "BitBtn4"}));
}

struct QuestionCase {
  std::string name;
  int model;
  int group;
  int entry;
  bool yes;
  std::string question;
  // Zero also means the request is never built, since Request is not called for it.
  int length;                         // 0: nothing sent
  std::string request;
  std::vector<std::string> messages;  // with No
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class FactoryQuestionTest : public TablesTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(FactoryQuestionTest, AsksBeforeTheReset) {
  const auto& c = GetParam();
  Connect(c.model);
  Choose(c.group, c.entry);
  // The answer is queued before Write because the question is asked inside the write.
  dialogs.AnswerNext(c.yes);
  Write("");
  // ASSERT stops the test here, so the [0] lookups below are never reached unless exactly one
  // question was asked.
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text, c.question);
  EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));
  EXPECT_EQ(Sent(), c.length == 0 ? std::vector<std::uint8_t>{} : Request(c.length, c.request));
  // Messages are compared only after No; Yes cases carry an empty list that is not checked.
  if (!c.yes) {
    EXPECT_EQ(Shown(), c.messages);
  }
  // Whatever the answer, BitBtn4 is the only entry control left visible.
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"BitBtn4"}));
}

// The \r breaks and the padding spaces are part of the expected text and must match exactly.
const std::string kLayoutQuestion = cp1251(
    "Сбросить раскладку клавиатуры\r               Вельта-К-ЛМК \r          в 'по умолчанию'?");
const std::string kRegisterQuestion =
    cp1251("Сбросить все настройки (таблицы) ФР \rв 'по умолчанию'?");

// Entry 33 of group 9 resets the layout with "43033" "000", and a No there shows nothing. Entry 0
// of group 13 on model 0 resets the register with "530". A No to it, as to entry 42 on model 7,
// shows the not-done message.
INSTANTIATE_TEST_SUITE_P(
    Resets, FactoryQuestionTest,
    ::testing::Values(
        QuestionCase{"LayoutYes", 250, 9, 33, true, kLayoutQuestion, 12, "43033" "000", {}},
        QuestionCase{"LayoutNo", 250, 9, 33, false, kLayoutQuestion, 0, "", {}},
        QuestionCase{"NoRegisterYes", 0, 13, 0, true, kRegisterQuestion, 7, "530", {}},
        QuestionCase{"NoRegisterNo", 0, 13, 0, false, kRegisterQuestion, 0, "",
                     {cp1251("Не выполнено")}},
        QuestionCase{"RegisterNo", 7, 13, 42, false, kRegisterQuestion, 0, "",
                     {cp1251("Не выполнено")}}),
    CaseName<QuestionCase>);

// Entry 31 of group 13 on model 7 sends nothing and shows the same not-done message as a declined
// reset.
TEST_F(WriteEntryTest, ReservedRegisterEntryIsNotDone) {
  Connect(7);
  Choose(13, 31);
  Write("");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Не выполнено")});
}

// Reading first shows kDone. Choosing item 1 and clearing the recorded dialogs then makes the
// checks below see only what the write shows.
TEST_F(WriteEntryTest, RegisterChoiceStaysReadableAfterItsWrite) {
  Connect(6);
  Choose(13, 37);
  Read();
  ASSERT_EQ(Shown(), std::vector<std::string>{kDone});
  service.form.nastr.selected = 1;
  dialogs.Clear();
  Write("");
  EXPECT_EQ(Shown(), std::vector<std::string>{kDone});
  // The list, not the text editor, is visible after the write, so the entry can be read again.
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"nastr", "BitBtn3", "BitBtn4"}));
}

TEST_F(WriteEntryTest, ValueChosenInTheListIsTheOneWritten) {
  Connect();
  Choose(8, 1);
  nastrChange(service, 5);
  nastrChange(service, 7);  // past the end of the list: ignored
  Write("");
  // The request carries "5" where the untouched list gave "3" in the TerminalSetting case.
  EXPECT_EQ(Sent(), Request(12, "4100101" "5"));
}

struct RestoreCase {
  std::string name;
  int group;
  int entry;
  std::set<std::string> shown;  // besides the connected window's
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class WriteRestoreTest : public TablesTest, public ::testing::WithParamInterface<RestoreCase> {};

// Writes "1" to each kind of entry and checks which controls come back: a text editor, the list,
// or only BitBtn4 for print entries that take no value.
TEST_P(WriteRestoreTest, ShowsTheEntrysEditorAndButtonsAgain) {
  const auto& c = GetParam();
  Connect();
  Choose(c.group, c.entry);
  Write("1");
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith(c.shown));
}

// Label10 returns only with the operator entry of group 1; key codes and terminal numbers bring
// back the editor without it.
INSTANTIATE_TEST_SUITE_P(
    Entries, WriteRestoreTest,
    ::testing::Values(RestoreCase{"Operator", 1, 0, {"Edit1", "Label10", "BitBtn3", "BitBtn4"}},
                      RestoreCase{"Key", 9, 5, {"Edit1", "BitBtn3", "BitBtn4"}},
                      RestoreCase{"KeyboardPrint", 9, 0, {"BitBtn4"}},
                      RestoreCase{"TerminalPrint", 8, 0, {"BitBtn4"}},
                      RestoreCase{"TerminalList", 8, 2, {"nastr", "BitBtn3", "BitBtn4"}},
                      RestoreCase{"TerminalNumber", 8, 24, {"Edit1", "BitBtn3", "BitBtn4"}},
                      RestoreCase{"RegisterPrint", 13, 0, {"BitBtn4"}}),
    CaseName<RestoreCase>);

}  // namespace
}  // namespace lmk::test
