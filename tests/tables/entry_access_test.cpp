#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "check_byte.h"
#include "cp1251.h"
#include "identification.h"
#include "inprocess_line.h"
#include "scripted_dialogs.h"
#include "sim_codec.h"
#include "tables.h"
#include "terminal.h"
#include "virtual_clock.h"

namespace lmk::test {
namespace {

// A request of the program: STX, its length byte, command, "0" and data, ETX, check byte.
std::vector<std::uint8_t> Request(int length, const std::string& commandAndData) {
  return WithCheckByte("\x02" + std::string(1, static_cast<char>(length)) + commandAndData + "\x03");
}

// The library on a session of its own, as a shell would drive it: no window anywhere. The
// terminal is the in-process one on the virtual clock.
class EntryAccessTest : public ::testing::Test {
 protected:
  void Open(int model = 250) {
    terminal.identity().model = model;
    ASSERT_EQ(session.port.OpenPort(1, 9600), kPortOpened);
    ASSERT_EQ(Identify(session, "1234").result, kOk);
    ASSERT_EQ(session.RegisterModel, model);
    sentBefore_ = line.written().size();
  }

  TableEntry Entry(int group, const std::string& caption) const {
    const auto entry = FindTableEntry(group, session.RegisterModel, caption);
    EXPECT_TRUE(entry) << Cp1251ToUtf8(caption);
    return entry.value_or(TableEntry{});
  }

  // What the program sent since the identification, from the `from`th byte of that on.
  std::vector<std::uint8_t> Sent(std::size_t from = 0) const {
    const auto& written = line.written();
    return {written.begin() + static_cast<std::ptrdiff_t>(std::min(sentBefore_ + from, written.size())),
            written.end()};
  }

  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  InProcessLine line{terminal, clock};
  ScriptedDialogs talk;
  SilentProgress progress;
  Session session{line, pump, talk, progress};

 private:
  std::size_t sentBefore_ = 0;
};

// An entry found by its caption (blanks around it do not count), written as text and read
// back as the window shows it: the frames are the window's.
TEST_F(EntryAccessTest, EntryByCaptionIsWrittenAndReadBackAsShown) {
  struct Case {
    int group;
    std::string caption;  // as typed, maybe without the list's padding
    std::string value;    // as the window shows it
    std::vector<std::uint8_t> write;
    std::string read;     // request of the read: command, "0", setting + 1
  };
  const Case cases[] = {
      {1, cp1251(" 2.Кассир 2 "), cp1251("Петров"), Request(15, "02002" + cp1251("Петров")), "12002"},
      {6, cp1251("1.Ставка налога 1"), "18.50", Request(13, "07001" "1850"), "17001"},
      {7, cp1251("3.Пароль кассира 3"), "1230", Request(17, "08003" "00001230"), "18003"},
      {8, cp1251("2.Ввод данных"), cp1251("С подчеркиванием"), Request(12, "4100201" "1"), "40003"},
      {8, cp1251("14.2.Время ожид.ответа от терминала"), "045", Request(14, "410" "1402" "045"), "40015"},
      {9, cp1251("1.Клавиша '0'"), "049", Request(12, "43001" "049"), "42002"},
      {13, cp1251("2.Обнулен.наличности при закрытии смены"), cp1251("1 - разрешено"),
       Request(12, "52002" "001"), "51003"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(Cp1251ToUtf8(c.caption));
    const TableEntry entry = Entry(c.group, c.caption);
    const std::size_t before = Sent().size();
    const EntryWrite written = WriteEntry(session, entry.address, c.value);
    EXPECT_TRUE(written.sent);
    EXPECT_EQ(written.outcome.code, kOk);
    EXPECT_FALSE(written.outcome.shown);
    EXPECT_EQ(Sent(before),
              c.write);

    const std::size_t readAt = Sent().size();
    const EntryRead read = ReadEntry(session, entry.address);
    EXPECT_EQ(read.outcome.code, kOk);
    EXPECT_TRUE(read.answered);
    EXPECT_EQ(read.text, c.value);
    EXPECT_EQ(Sent(readAt),
              Request(9, c.read));
  }
  EXPECT_TRUE(talk.messages().empty());
}

// What is said and what the outcome tells a front end, for each way a write stops short.
TEST_F(EntryAccessTest, RefusalsAreSaidAndNothingIsSent) {
  struct Case {
    const char* what;
    int model;
    int group;
    std::string caption;
    std::string value;
    bool yes;                           // the answer to a question
    std::vector<std::string> said;
    ResultCode code;
  };
  const Case cases[] = {
      {"rate", 250, 6, cp1251("1.Ставка налога 1"), "1a", true, {cp1251("Недопустимое значение")},
       kAlreadyReported},
      {"name not in the list", 250, 8, cp1251("2.Ввод данных"), cp1251("Курсив"), true,
       {cp1251("Недопустимое значение")}, kAlreadyReported},
      {"paper cut the register lacks", 6, 8, cp1251("3.1.Заверш.документа(Форм.в ЛМК)"), "", true,
       {cp1251("Недопустимое значение")}, kAlreadyReported},
      {"number too long", 250, 13, cp1251("1.Номер ККМ в магазине (1-99)"), "1234", true,
       {cp1251("Ошибка формата")}, kAlreadyReported},
      {"layout reset declined", 250, 9, cp1251("Заводские установки"), "", false, {},
       kAlreadyReported},
      {"register reset declined", 250, 13, cp1251("Заводские установки"), "", false,
       {cp1251("Не выполнено")}, kNotDone},
      {"reserve", 7, 13, cp1251("31.Резерв"), cp1251("Резерв"), true, {cp1251("Не выполнено")},
       kNotDone},
      {"end byte in the value", 250, 1, cp1251("1.Кассир 1"), "ab\x03", true, {}, kAlreadyReported},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.model);
    talk.Clear();
    if (!c.yes) talk.AnswerNext(false);
    const EntryWrite written = WriteEntry(session, Entry(c.group, c.caption).address, c.value);
    EXPECT_FALSE(written.sent);
    EXPECT_TRUE(written.outcome.shown);
    EXPECT_EQ(written.outcome.code, c.code);
    EXPECT_EQ(talk.messages(), c.said);
    EXPECT_TRUE(Sent().empty());
    session.port.ClosePort();
  }
}

TEST_F(EntryAccessTest, FactoryResetAsksThenSends) {
  Open();
  talk.AnswerNext(true);
  const EntryWrite written =
      WriteEntry(session, Entry(8, cp1251("Заводские установки")).address, "");
  ASSERT_EQ(talk.questions().size(), 1u);
  EXPECT_EQ(talk.questions()[0].title, cp1251("Запрос выполнения"));
  EXPECT_TRUE(written.sent);
  EXPECT_EQ(written.outcome.code, kOk);
  EXPECT_EQ(Sent(), Request(11, "410" "3501"));
}

// A read that answers without a value to show: a reserve is not done, an answer for another
// entry or a digit outside the list is an internal error, a refusal is the wait's.
TEST_F(EntryAccessTest, ReadsWithoutAValueToShow) {
  struct Case {
    const char* what;
    int model;
    int group;
    std::string caption;
    std::string answer;  // from frame position 5 on; empty: the terminal's own
    std::uint8_t refuse;
    ResultCode code;
    bool shown;
    bool answered;
  };
  const Case cases[] = {
      {"reserve", 4, 13, cp1251("45.Резерв"), "46001", 0, kNotDone, false, true},
      {"another entry", 250, 1, cp1251("2.Кассир 2"), "01" + cp1251("Иванов"), 0, kInternalError,
       false, false},
      {"digit outside the list", 250, 8, cp1251("1.Электронный журнал"), "029", 0, kInternalError,
       false, true},
      {"refused", 250, 3, cp1251("3.Налог 3"), "", sim::kCan, kRefusedCan, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.model);
    if (!c.answer.empty()) terminal.faults().nextAnswerData = c.answer;
    if (c.refuse != 0) terminal.faults().refuseNext = c.refuse;
    const EntryRead read = ReadEntry(session, Entry(c.group, c.caption).address);
    EXPECT_EQ(read.outcome.code, c.code);
    EXPECT_EQ(read.outcome.shown, c.shown);
    EXPECT_EQ(read.answered, c.answered);
    EXPECT_FALSE(read.text);
    session.port.ClosePort();
  }
  EXPECT_TRUE(talk.messages().empty());
}

TEST_F(EntryAccessTest, PaperCutARegisterCannotMakeIsSaid) {
  Open(6);
  const EntryRead read =
      ReadEntry(session, Entry(8, cp1251("3.2.Заверш.документа(Отчеты ФР)")).address);
  EXPECT_EQ(read.outcome.code, kOk);
  EXPECT_FALSE(read.text);
  EXPECT_EQ(talk.messages(), std::vector<std::string>{cp1251("Отрезка не поддерживается")});
}

TEST_F(EntryAccessTest, BarcodeLayoutsAreTheirTwentyCharacters) {
  Open();
  const TableEntry entry = Entry(8, cp1251("35.Локальные (весовые) штрих-коды"));
  EXPECT_EQ(entry.editor, EntryEditor::Barcodes);
  terminal.faults().nextAnswerData = "37" "0123400000" "5555566666";
  EXPECT_EQ(ReadEntry(session, entry.address).text, "0123400000" "5555566666");
  const std::size_t before = Sent().size();
  EXPECT_TRUE(WriteEntry(session, entry.address, "1111111111" "5555555555").sent);
  EXPECT_EQ(Sent(before),
            Request(31, "41036" "01" "1111111111" "5555555555"));
}

// The entries as data: what the window offers and what a list takes, by register model.
TEST(TableEntriesTest, CommandsListsAndRegisterModels) {
  const auto terminalSettings = TableEntries(8, 250);
  ASSERT_EQ(terminalSettings.size(), 64u);
  EXPECT_EQ(terminalSettings.front().command, EntryCommand::Print);
  EXPECT_EQ(terminalSettings.back().command, EntryCommand::Factory);
  EXPECT_TRUE(terminalSettings[18].reserve);  // "14.3.Резерв"
  EXPECT_EQ(terminalSettings[3].names.size(), 3u);  // the paper cut of model 250
  EXPECT_TRUE(TableEntries(8, 6)[3].names.empty());

  const auto keyboard = TableEntries(9, 0);
  ASSERT_EQ(keyboard.size(), 34u);
  EXPECT_EQ(keyboard[1].editor, EntryEditor::Field);
  EXPECT_EQ(keyboard[33].command, EntryCommand::Factory);

  const auto registerSettings = TableEntries(13, 4);
  EXPECT_EQ(registerSettings.size(), 48u);
  EXPECT_TRUE(registerSettings[45].reserve);
  EXPECT_EQ(registerSettings[2].editor, EntryEditor::List);
  EXPECT_EQ(registerSettings[1].editor, EntryEditor::Field);
  ASSERT_EQ(TableEntries(13, 0).size(), 1u);  // without a register only its factory reset
  EXPECT_EQ(TableEntries(13, 0)[0].command, EntryCommand::Factory);

  EXPECT_EQ(TableEntries(4, 6).size(), 16u);
  EXPECT_EQ(TableEntries(4, 250).size(), 14u);
  EXPECT_TRUE(TableEntries(10, 250).empty());
  EXPECT_FALSE(FindTableEntry(1, 250, cp1251("2.Касир 2")));
}

}  // namespace
}  // namespace lmk::test
