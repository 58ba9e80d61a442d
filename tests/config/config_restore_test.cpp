/*
 * Tests comparing and restoring a saved copy against the in-process terminal. Only entries that
 * differ are written, after the differences are shown and one question is asked. A compare or a
 * declined restore writes nothing, and a refusal midway stops with the entry and the count.
 * Unknown captions or value names are skipped with a warning, padding around captions does not
 * count, a copy without passwords leaves them as they are, and a copy of another model skips its
 * register group. Most cases save the factory copy, edit its text and count the write frames that
 * follow.
 */
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "register_settings.h"

namespace lmk::test {
namespace {

// Replaces only the first occurrence. When the text is absent it fails the test and returns the
// text unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A copy of the factory terminal with three entries changed by hand.
class ConfigRestore : public ConfigTest {
 protected:
  void SetUp() override {
    // Each replaced line lies in a different group, so the restore must use three different write
    // commands.
    Connect(250);
    ASSERT_EQ(Save(File("factory.cfg")).end, CopyEnd::Done);
    std::string text = *ReadBytes(File("factory.cfg"));
    text = Replaced(text, "2.Кассир 2 = \"Кассир 2\"", "2.Кассир 2 = \"Иванов\"");
    text = Replaced(text, "1.Ставка налога 1 = \"20.00\"", "1.Ставка налога 1 = \"18.50\"");
    text = Replaced(text, "2.Ввод данных = \"Без подчеркивания\"",
                    "2.Ввод данных = \"С подчеркиванием\"");
    WriteBytes(File("edited.cfg"), text);
    dialogs.Clear();
    // Requests from connecting and saving are left behind; NewWrites looks only past this count.
    from_ = terminal.requests().size();
  }

  std::vector<std::vector<std::uint8_t>> NewWrites() const { return Writes(from_); }

  // The length byte covers the whole frame. The name's 11 bytes of command and data, plus STX, the
  // length, ETX and the check byte, make 15; likewise 9 + 4 = 13 for the rate and 8 + 4 = 12 for
  // the setting. 18.50 goes out as 1850.
  const std::vector<std::vector<std::uint8_t>> kThreeWrites = {
      Request(15, std::string("02"
                              "0"
                              "02") +
                      cp1251("Иванов")),
      Request(13,
              "07"
              "0"
              "01"
              "1850"),
      Request(12,
              "41"
              "0"
              "02"
              "01"
              "1"),
  };

 private:
  std::size_t from_ = 0;
};

TEST_F(ConfigRestore, OnlyTheDifferingEntriesGoOnTheWire) {
  dialogs.AnswerNext(true);
  const CopyOutcome outcome = Restore(File("edited.cfg"));
  EXPECT_EQ(outcome.end, CopyEnd::Done);
  EXPECT_EQ(outcome.entries, 3);
  // Exactly the three frames follow, in file order, and the terminal's tables then hold the new
  // values.
  EXPECT_EQ(NewWrites(), kThreeWrites);
  ASSERT_EQ(view.shown.size(), 1u);
  ASSERT_EQ(view.shown[0].size(), 3u);
  EXPECT_EQ(view.shown[0][0].entry.caption, cp1251("2.Кассир 2"));
  EXPECT_EQ(view.shown[0][0].inFile, cp1251("Иванов"));
  EXPECT_EQ(view.shown[0][0].inTerminal, cp1251("Кассир 2"));
  EXPECT_EQ(view.shown[0][1].inFile, "18.50");
  EXPECT_EQ(view.shown[0][1].inTerminal, "20.00");
  // One question covers all three writes and gives their count in its text.
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text, cp1251("Записать в ЛМК различающиеся настройки (3)?"));
  EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));
  EXPECT_EQ(dialogs.messages().back(), cp1251("Успешно выполнено\rЗаписано настроек: 3"));
  EXPECT_EQ(terminal.state().tables.operatorNames[1], cp1251("Иванов"));
  EXPECT_EQ(terminal.state().tables.taxRates[0], "1850");
  EXPECT_EQ(terminal.state().settings[2], "1");
}

TEST_F(ConfigRestore, CompareAndDeclinedRestoreWriteNothing) {
  const CopyOutcome compared = Compare(File("edited.cfg"));
  // Compare ends as Differs, not Done, when any entry differs, and reports how many.
  EXPECT_EQ(compared.end, CopyEnd::Differs);
  EXPECT_EQ(compared.entries, 3);
  EXPECT_EQ(dialogs.messages().back(), cp1251("Различий с файлом: 3"));
  dialogs.AnswerNext(false);
  EXPECT_EQ(Restore(File("edited.cfg")).end, CopyEnd::Declined);
  EXPECT_TRUE(NewWrites().empty());
  // Both the compare and the declined restore put their differences on view.
  EXPECT_EQ(view.shown.size(), 2u);
  EXPECT_EQ(Compare(File("factory.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(dialogs.messages().back(), cp1251("Настройки ЛМК совпадают с файлом"));
}

// Refuses the write after the first one the terminal took.
class RefuseSecondWrite : public SilentProgress {
 public:
  explicit RefuseSecondWrite(sim::Terminal& terminal) : terminal_(terminal) {}
  // Other stages leave writing_ false, so no refusal is armed while the terminal is being read.
  void Doing(std::string_view what) override { writing_ = cp1251("Запись настроек") == what; }
  void Reached(std::string_view, std::uint64_t done, std::uint64_t) override {
    // done reaches 1 once the first write has gone through, so the terminal refuses the second
    // one, the tax rate, with 0x18.
    if (writing_ && done == 1) terminal_.faults().refuseNext = 0x18;  // CAN
  }

 private:
  sim::Terminal& terminal_;
  bool writing_ = false;
};

TEST_F(ConfigRestore, RefusalMidwayStopsWithTheEntryAndTheCount) {
  RefuseSecondWrite refusing(terminal);
  // The copy on a session that reports its progress to `refusing`, on the window's line.
  Session session(line, pump, dialogs, refusing);
  session.RegisterModel = service.session.RegisterModel;
  ASSERT_EQ(session.port.OpenPort(SelectedPort(service.state), service.state.BaudRate), kPortOpened);
  const CopyOutcome outcome = [&] {
    PortGuard guard(session.port);
    return RestoreConfig(session, File("edited.cfg"), view, true);
  }();
  EXPECT_EQ(outcome.end, CopyEnd::Failed);
  EXPECT_EQ(outcome.entries, 1);
  // The refused second frame was still sent, so it is among the writes; the third never goes out.
  EXPECT_EQ(NewWrites(),
            (std::vector<std::vector<std::uint8_t>>{kThreeWrites[0], kThreeWrites[1]}));
  EXPECT_EQ(dialogs.messages().back(), cp1251("Не записано: 1.Ставка налога 1\r") +
                                           *ResultMessage(kRefusedCan) +
                                           cp1251("\rЗаписано настроек: 1"));
  EXPECT_TRUE(dialogs.questions().empty());
}

// A name the terminal's list does not offer (edited by hand, or a paper cut of another
// register) is left out with a warning; the other entries are written, and the restore
// does not end as a success.
TEST_F(ConfigRestore, AValueNameOutsideItsListIsLeftOutWithAWarning) {
  WriteBytes(File("name.cfg"),
             Replaced(*ReadBytes(File("edited.cfg")), "\"С подчеркиванием\"", "\"Курсив\""));
  dialogs.AnswerNext(true);
  const CopyOutcome outcome = Restore(File("name.cfg"));
  EXPECT_EQ(outcome.end, CopyEnd::Failed);
  // Two entries are written and one is skipped, and the skip alone makes the end Failed.
  EXPECT_EQ(outcome.entries, 2);
  EXPECT_EQ(NewWrites(),
            (std::vector<std::vector<std::uint8_t>>{kThreeWrites[0], kThreeWrites[1]}));
  // The warning about the skipped value comes first, and the summary counts the skipped file line.
  ASSERT_EQ(dialogs.messages().size(), 2u);
  EXPECT_EQ(dialogs.messages()[0],
            cp1251("8.Настройка ЛМК: 2.Ввод данных - значение \"Курсив\" этот ЛМК не предлагает, "
                   "пропущено"));
  EXPECT_EQ(dialogs.messages()[1], cp1251("Пропущено строк файла: 1\rЗаписано настроек: 2"));
}

// Lines edited by hand: blanks around a caption do not matter; a line the terminal cannot
// take is a difference for compare and leaves a restore unfinished.
struct HandEdit {
  std::string name;
  std::string from;  // a line of the factory copy, UTF-8
  std::string to;
  std::string compared;  // compare's last message, UTF-8
  std::string warning;   // its first, UTF-8; empty for none
  CopyEnd restored;
  std::string restoreMessage;  // UTF-8
  // Number of write frames expected once the restore starts.
  std::size_t writes;
};

// Gives each parameter its name in the test output instead of a byte dump of the struct.
void PrintTo(const HandEdit& e, std::ostream* os) { *os << e.name; }

class HandEditedFile : public ConfigTest, public ::testing::WithParamInterface<HandEdit> {};

TEST_P(HandEditedFile, ComparesAndRestoresAsTheTerminalCanTakeIt) {
  const HandEdit& e = GetParam();
  Connect(250);
  ASSERT_EQ(Save(File("factory.cfg")).end, CopyEnd::Done);
  WriteBytes(File("hand.cfg"), Replaced(*ReadBytes(File("factory.cfg")), e.from, e.to));
  dialogs.Clear();
  const CopyOutcome compared = Compare(File("hand.cfg"));
  EXPECT_EQ(Cp1251ToUtf8(dialogs.messages().back()), e.compared);
  // A compare with the matching message ends Done; any other expected message means Differs.
  EXPECT_EQ(compared.end, e.compared == "Настройки ЛМК совпадают с файлом" ? CopyEnd::Done
                                                                            : CopyEnd::Differs);
  // An expected warning comes before the compare's summary, which makes two messages.
  EXPECT_EQ(dialogs.messages().size(), e.warning.empty() ? 1u : 2u);
  if (!e.warning.empty()) {
    EXPECT_EQ(Cp1251ToUtf8(dialogs.messages()[0]), e.warning);
  }

  dialogs.Clear();
  const std::size_t from = terminal.requests().size();
  EXPECT_EQ(Restore(File("hand.cfg")).end, e.restored);
  EXPECT_EQ(Cp1251ToUtf8(dialogs.messages().back()), e.restoreMessage);
  EXPECT_EQ(Writes(from).size(), e.writes);
}

// In the saved copy the key caption carries blanks before the '='; the first two cases drop them.
const std::string kKeyLine = "1.Клавиша '0'         = \"048\"";

// Padding alone compares equal and writes nothing. A new value under the unpadded caption writes
// one frame. An unknown caption or value name is a difference that the restore skips, writing
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, HandEditedFile,
    ::testing::Values(
        HandEdit{"CaptionWithoutItsPadding", kKeyLine, "  1.Клавиша '0'\t=\"048\"  ",
                 "Настройки ЛМК совпадают с файлом", "", CopyEnd::Done,
                 "Настройки ЛМК совпадают с файлом, записывать нечего", 0},
        HandEdit{"OtherValueUnderAnUnpaddedCaption", kKeyLine, "1.Клавиша '0' = \"049\"",
                 "Различий с файлом: 1", "", CopyEnd::Done,
                 "Успешно выполнено\rЗаписано настроек: 1", 1},
        HandEdit{"MistypedCaption", "2.Кассир 2 = ", "2.Касир 2 = ", "Различий с файлом: 1",
                 "1.Реквизиты операторов: 2.Касир 2 - нет в этом ЛМК, пропущено", CopyEnd::Failed,
                 "Пропущено строк файла: 1\rЗаписано настроек: 0", 0},
        HandEdit{"ValueNameNotOffered", "\"Без подчеркивания\"", "\"Курсив\"",
                 "Различий с файлом: 1",
                 "8.Настройка ЛМК: 2.Ввод данных - значение \"Курсив\" этот ЛМК не предлагает, "
                 "пропущено",
                 CopyEnd::Failed, "Пропущено строк файла: 1\rЗаписано настроек: 0", 0}),
    CaseName<HandEdit>);

// A copy saved without the passwords leaves the terminal's as they are, and says so.
TEST_F(ConfigTest, CopyWithoutPasswordsLeavesTheTerminalsPasswords) {
  // Variant 3 is saved without group 7; a fresh connection to variant 0 then gets that copy
  // restored, and its passwords must stay.
  Connect(250, 3);
  ASSERT_EQ(OnPort([&] {
              return SaveConfig(service.session, File("open.cfg"), kDate, Passwords::LeftOut);
            }).end,
            CopyEnd::Done);
  const std::string text = *ReadBytes(File("open.cfg"));
  EXPECT_EQ(text.find("[7."), std::string::npos);
  EXPECT_EQ(text.find("пароли"), std::string::npos);
  EXPECT_TRUE(dialogs.messages().back().ends_with(cp1251("\rПароли (группа 7) не сохранены")));

  Connect(250);
  const auto passwords = terminal.state().tables;
  const std::size_t from = terminal.requests().size();
  dialogs.AnswerNext(true);
  EXPECT_EQ(Restore(File("open.cfg")).end, CopyEnd::Done);
  // More than 100 writes go out, yet none uses 08: the group 7 write, as 02 is group 1's and 07
  // group 6's above.
  EXPECT_GT(Writes(from).size(), 100u);
  for (const auto& write : Writes(from)) {
    EXPECT_NE(std::string(write.begin() + 2, write.begin() + 4), "08");
  }
  EXPECT_EQ(terminal.state().tables.passwords, passwords.passwords);
  // The warning that the passwords stay as they are is the first message, before the summary.
  EXPECT_EQ(dialogs.messages()[0].find(
                cp1251("В файле нет группы '7.Пароли операторов': пароли ЛМК остаются как есть")),
            0u);

  dialogs.Clear();
  // Compare also leaves group 7 out and, without it, finds the copy equal.
  EXPECT_EQ(Compare(File("open.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{
                cp1251("В файле нет группы '7.Пароли операторов': пароли ЛМК не сравниваются"),
                cp1251("Настройки ЛМК совпадают с файлом")}));
}

TEST_F(ConfigTest, FileOfAnotherRegisterFamilySkipsGroup13WithAWarning) {
  // The copy comes from model 250 holding variant 2 and is restored onto model 6 holding variant
  // 0.
  Connect(250, 2);
  ASSERT_EQ(Save(File("a.cfg")).end, CopyEnd::Done);
  Connect(6);
  const std::size_t from = terminal.requests().size();
  const CopyOutcome outcome =
      OnPort([&] { return RestoreConfig(service.session, File("a.cfg"), view, true); });
  const auto& messages = dialogs.messages();
  // Group 13 and the lines model 6 has no entry for are not written: the restore is not
  // a success, though everything else is written.
  EXPECT_EQ(outcome.end, CopyEnd::Failed) << Cp1251ToUtf8(messages.back());
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(
      messages[0].find(cp1251("Группа '13.Настройка ФР' пропущена: копия снята с ФР модели 250")),
      0u);
  EXPECT_EQ(messages.back().find(cp1251("Пропущено строк файла: ")), 0u);
  EXPECT_NE(messages.back().find(cp1251("\rЗаписано настроек: ") + std::to_string(outcome.entries)),
            std::string::npos);
  // Model 6 has 16 receipt lines where the copy of 250 has 14: its lines 15, 16 stay.
  for (const auto& write : Writes(from)) {
    EXPECT_NE(std::string(write.begin() + 2, write.begin() + 4), "52");
  }
  // Group 1 is still written, so the second operator name equals variant 2's.
  EXPECT_EQ(terminal.state().tables.operatorNames[1],
            sim::VariantState(2, {}).tables.operatorNames[1]);
  // The register settings stay at their initial values, since group 13 was skipped.
  EXPECT_EQ(terminal.state().registerSettings, sim::InitialRegisterSettings());
}

}  // namespace
}  // namespace lmk::test
