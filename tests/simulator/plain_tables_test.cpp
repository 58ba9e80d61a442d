/*
 * Checks the terminal's plain tables through framed requests. Each request is a command, a '0' and
 * a two-digit entry number. A read is answered by AckThen, which echoes the request before the
 * value; a write is answered by kDoneFrames; anything malformed gets the CAN frame. Reads 12 to 18
 * pair with writes 02 to 08, and read 42 pairs with write 43. How many receipt lines exist depends
 * on the model set through identity().
 */
#include <string>

#include "cp1251.h"
#include "terminal_fixture.h"

namespace lmk::test {
namespace {

class PlainTablesTest : public TerminalTest {
 protected:
  // Each Send is a full exchange on the virtual clock, so what one call writes is seen by the
  // next.
  Bytes Send(std::string_view commandAndData) { return ReplyTo(Frame(commandAndData)); }
  void UseModel(int model) { terminal_.identity().model = model; }
};

std::string Text40() { return std::string(40, 'A'); }

TEST_F(PlainTablesTest, ReadAnswersRepeatTheEntryNumberBeforeTheValue) {
  const struct {
    std::string request;
    std::string value;
  } cases[] = {
      {"12" "0" "01", cp1251("Кассир 1")},
      {"12" "0" "29", cp1251("Администратор")},
      {"12" "0" "30", cp1251("Сист.администратор")},
      {"13" "0" "16", cp1251("Отдел 16")},
      {"14" "0" "01", cp1251("НДС 20%")},
      {"15" "0" "01", cp1251("СПАСИБО ЗА ПОКУПКУ!")},
      {"16" "0" "01", cp1251("Наличными")},
      {"17" "0" "01", "2000"},
      {"17" "0" "02", "1000"},
      {"17" "0" "04", "0000"},
      {"18" "0" "01", "00000001"},
      {"18" "0" "30", "00000030"},
      {"42" "0" "02", "048"},  // key '0'
      {"42" "0" "11", "057"},  // key '9'
      {"42" "0" "33", "147"},  // the last key
  };
  for (const auto& c : cases) {
    // The answer starts with the whole request, command included: "12" "0" "01" comes back as
    // "12001" followed by the value.
    EXPECT_EQ(Send(c.request), AckThen(c.request + c.value)) << c.request;
  }
}

TEST_F(PlainTablesTest, WrittenEntriesAreReadBack) {
  const struct {
    int model;
    std::string write;
    std::string read;
    std::string value;
  } cases[] = {
      {250, "02" "0" "01", "12" "0" "01", cp1251("Иванов")},
      {250, "02" "0" "30", "12" "0" "30", " "},
      {250, "03" "0" "16", "13" "0" "16", Text40()},
      {250, "04" "0" "04", "14" "0" "04", cp1251("НДС 18%")},
      {7, "05" "0" "26", "15" "0" "26", cp1251("Последняя строка клише")},
      {250, "06" "0" "04", "16" "0" "04", cp1251("Бонусы")},
      {250, "07" "0" "02", "17" "0" "02", "1800"},
      {250, "08" "0" "30", "18" "0" "30", "12345678"},
      {250, "43" "0" "01", "42" "0" "02", "200"},  // writes number key k as k, reads as k + 1
      {250, "43" "0" "32", "42" "0" "33", "255"},
  };
  for (const auto& c : cases) {
    terminal_.state() = {};
    UseModel(c.model);
    EXPECT_EQ(Send(c.write + c.value), kDoneFrames) << c.write;
    EXPECT_EQ(Send(c.read), AckThen(c.read + c.value)) << c.read;
  }
}

TEST_F(PlainTablesTest, RequestsTheTerminalCannotTakeAreRefused) {
  const struct {
    const char* what;
    std::string request;
  } cases[] = {
      {"entry 0", "12" "0" "00"},
      {"entry past the last operator", "12" "0" "31"},
      {"entry past the last tax", "07" "0" "05" "1000"},
      {"entry number not digits", "12" "0" "1a"},
      {"data not led by '0'", "12" "1" "01"},
      {"read with more data", "12" "0" "01" "1"},
      {"text of 41 characters", "02" "0" "01" + Text40() + "B"},
      {"empty text", "03" "0" "01"},
      {"rate with a point", "07" "0" "01" "18.5"},
      {"rate of 3 digits", "07" "0" "01" "180"},
      {"password with a letter", "08" "0" "01" "1234567a"},
      {"password of 9 digits", "08" "0" "01" "123456789"},
      {"key code above 255", "43" "0" "01" "256"},
      {"key code with a blank", "43" "0" "01" " 12"},
      {"key code of 4 digits", "43" "0" "01" "0255"},
      {"key entry past the factory layout", "43" "0" "34" "000"},
      {"layout print with a code", "43" "0" "00" "001"},
      {"factory layout with a code", "43" "0" "33" "001"},
      {"read of the layout print", "42" "0" "01"},
      {"read past the last key", "42" "0" "34"},
  };
  for (const auto& c : cases) {
    // A refusal is a single CAN status frame with no answer frame after it.
    EXPECT_EQ(Send(c.request), kCanFrame) << c.what;
  }
  // The reads after the refusals still give the initial values, so none of the refused writes
  // changed a table.
  EXPECT_EQ(Send("12" "0" "01"), AckThen("12" "0" "01" + cp1251("Кассир 1")));
  EXPECT_EQ(Send("17" "0" "01"), AckThen("17" "0" "01" "2000"));
  EXPECT_EQ(Send("18" "0" "01"), AckThen("18" "0" "01" "00000001"));
  EXPECT_EQ(Send("42" "0" "02"), AckThen("42" "0" "02" "048"));
}

TEST_F(PlainTablesTest, ReceiptLinesFollowTheRegisterModel) {
  const struct {
    int model;
    int lines;
  } cases[] = {{4, 16}, {6, 16}, {249, 14}, {250, 14}, {252, 14}, {7, 26}, {0, 20}, {300, 20}};
  for (const auto& c : cases) {
    UseModel(c.model);
    // For model 7, with 26 lines, entry 026 reads as "Строка 26", while reading entry 027 or
    // writing to it is refused. Models outside the listed families, such as 0 and 300, get 20
    // lines.
    const std::string last = "0" + std::to_string(c.lines);
    const std::string pastLast = "0" + std::to_string(c.lines + 1);
    const std::string text = cp1251("Строка ") + std::to_string(c.lines);
    EXPECT_EQ(Send("15" + last), AckThen("15" + last + text)) << c.model;
    EXPECT_EQ(Send("15" + pastLast), kCanFrame) << c.model;
    EXPECT_EQ(Send("05" + pastLast + "x"), kCanFrame) << c.model;
  }
}

TEST_F(PlainTablesTest, LayoutPrintKeepsTheKeysAndFactoryLayoutRestoresThem) {
  ASSERT_EQ(Send("43" "0" "01" "200"), kDoneFrames);
  ASSERT_EQ(Send("43" "0" "32" "000"), kDoneFrames);
  // Entry 00 of command 43 keeps the written codes, so key 2 still reads 200. Entry 33 then puts
  // the factory codes back: 048 for key 2 and 147 for the last key.
  EXPECT_EQ(Send("43" "0" "00" "000"), kDoneFrames);
  EXPECT_EQ(Send("42" "0" "02"), AckThen("42" "0" "02" "200"));
  EXPECT_EQ(Send("43" "0" "33" "000"), kDoneFrames);
  EXPECT_EQ(Send("42" "0" "02"), AckThen("42" "0" "02" "048"));
  EXPECT_EQ(Send("42" "0" "33"), AckThen("42" "0" "33" "147"));
}

TEST_F(PlainTablesTest, TablesStayPutThroughTheKeyboardAndRegisterResets) {
  ASSERT_EQ(Send("02" "0" "01" "X"), kDoneFrames);
  // Neither the factory key layout nor command 53 touches the text written to operator 1.
  ASSERT_EQ(Send("43" "0" "33" "000"), kDoneFrames);
  ASSERT_EQ(Send("53" "0"), kDoneFrames);
  EXPECT_EQ(Send("12" "0" "01"), AckThen("12" "0" "01" "X"));
}

// The terminal's own factory reset puts every table it keeps back.
TEST_F(PlainTablesTest, TablesGoBackThroughTheTerminalsFactoryReset) {
  ASSERT_EQ(Send("02" "0" "01" "X"), kDoneFrames);
  // Command 41 with entry 35 and part 01 puts the operator text back, which 43 with entry 33 and
  // 53 did not.
  ASSERT_EQ(Send("41" "0" "35" "01"), kDoneFrames);
  EXPECT_EQ(Send("12" "0" "01"), AckThen("12" "0" "01" + cp1251("Кассир 1")));
}

}  // namespace
}  // namespace lmk::test
