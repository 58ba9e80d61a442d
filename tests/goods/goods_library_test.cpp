// The goods library as a front end without a window uses it: a path and a range in, the
// questions answered by a script, a result that says what was done.
#include <gtest/gtest.h>

#include "goods_arguments.h"
#include "goods_loader.h"
#include "goods_operations.h"
#include "goods_session_fixture.h"
#include "goods_unloader.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

const std::string kRecordNumber = cp1251("Запись номер ");

// Keeps only the step texts, so a whole progress run can be compared as one vector.
std::vector<std::string> Texts(const std::vector<RecordingProgress::Step>& steps) {
  std::vector<std::string> texts;
  for (const auto& step : steps) texts.push_back(step.text);
  return texts;
}

TEST_F(GoodsSessionTest, LoadSaysWhatWentWhatWasLeftOutAndHowFarItCame) {
  // Four records: 1 and 4 are good, 2 is marked deleted by a leading '0', and 3 has department 17.
  // Only 1 and 4 are sent and 3 counts as faulty; record 2 is neither sent nor counted faulty.
  const auto file = GoodsFile("in.tov", TovRecord(Image("1")) + TovRecord("0" + Image("2").substr(1)) +
                                            TovRecord(Image("3").replace(72, 2, "17")) +
                                            TovRecord(Image("4")));
  const LoadResult loaded = LoadGoodsFile(session, file, 1, kToEndOfFile);
  EXPECT_EQ(loaded.outcome.code, kOk);
  EXPECT_EQ(loaded.outcome.message, kDone + cp1251("\rПропущено сбойных записей: 1"));
  EXPECT_EQ(loaded.sent, 2u);
  EXPECT_EQ(loaded.faulty, 1u);
  EXPECT_FALSE(loaded.cleared);
  EXPECT_TRUE(dialogs.messages().empty()) << "the front end shows the outcome's message";
  EXPECT_EQ(base().used(), 2u);
  const std::string shown = file.string();
  EXPECT_EQ(progress.doings, (std::vector<std::string>{cp1251("Выбран файл ") + shown,
                                                       cp1251("Проверка файла ") + shown,
                                                       cp1251("Загрузка данных из ") + shown}));
  // The check pass counts up with no end known, the read that finds the file's end included;
  // the load pass shows every third record and goes up to the last record checked.
  const auto& steps = progress.steps;
  // Five of these steps belong to the check pass: its four records plus the read that hits the
  // end. steps[4] is the fourth record, still with no total known.
  ASSERT_EQ(steps.size(), 1u + 5u + 1u + 2u);
  EXPECT_EQ(steps[4].text, kRecordNumber + "4");
  EXPECT_EQ(steps[4].total, 0u);
  // The final load step reaches record 4 out of 4, the last record checked.
  EXPECT_EQ(steps.back().text, kRecordNumber + "4");
  EXPECT_EQ(steps.back().done, 4u);
  EXPECT_EQ(steps.back().total, 4u);
  EXPECT_FALSE(progress.abortOffered);
  EXPECT_TRUE(progress.doing.empty());
}

TEST_F(GoodsSessionTest, LoadAsksBeforeItSendsAndBeforeItClears) {
  Fill(3);
  // One record line with tax group 3, then the clear marker line.
  const auto file = GoodsFile("in.spr", "12;46;Tea;x;1;x;x;x;3;x;3;;;;;;;\r\n$$$CLR\r\n");
  // The first scripted no refuses sending, so no request reaches the terminal. The second load
  // gets yes then no, which stops it at the clear question. The third load has no scripted answers
  // left and proceeds, as ClearGoods below also relies on.
  dialogs.AnswerNext(false);
  EXPECT_EQ(LoadGoodsFile(session, file, 1, kToEndOfFile).outcome.code, kNotDone);
  EXPECT_TRUE(terminal.requests().empty());
  dialogs.AnswerNext(true);
  dialogs.AnswerNext(false);
  EXPECT_EQ(LoadGoodsFile(session, file, 1, kToEndOfFile).outcome.code, kNotDone);
  EXPECT_EQ(dialogs.questions().back().text, cp1251("Выполнить очистку?"));
  EXPECT_TRUE(terminal.requests().empty());
  const LoadResult loaded = LoadGoodsFile(session, file, 1, kToEndOfFile);
  EXPECT_EQ(loaded.outcome.code, kOk);
  EXPECT_TRUE(loaded.cleared);
  EXPECT_EQ(loaded.sent, 1u);
  // One command 20 and two commands 25 reach the terminal, and progress waits once, for the
  // clear's answer.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"20", "25", "25"}));
  EXPECT_EQ(progress.waits, 1) << "the clear waits for its answer";
  EXPECT_FALSE(progress.waiting);
}

TEST_F(GoodsSessionTest, LoadRefusesANameThatIsNoGoodsFile) {
  // A .txt extension is refused with a message, before any question is asked or request sent.
  const auto file = GoodsFile("in.txt", TovRecord(Image("1")));
  const LoadResult loaded = LoadGoodsFile(session, file, 1, kToEndOfFile);
  EXPECT_EQ(loaded.outcome.code, kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Неверный тип файла БД \r(") + file.string() + ")"}));
  EXPECT_TRUE(dialogs.questions().empty());
  EXPECT_TRUE(terminal.requests().empty());
}

TEST_F(GoodsSessionTest, UnloadNamesTheFileItWroteAndCountsTheRecords) {
  // Record 2 is deleted from the base, yet three records of 80 bytes each are written. The bare
  // name gets .tov after the first question. The unload continues past the end-of-base message,
  // and progress shows records 1 to 4 against the requested 60000.
  Fill(3);
  base().Delete(2);
  const UnloadResult unloaded = UnloadGoods(session, folder.path() / "bd_tovar" / "copy", 1, 60000);
  EXPECT_EQ(unloaded.outcome.code, kOk);
  EXPECT_EQ(unloaded.file, folder.path() / "bd_tovar" / "copy.tov");
  EXPECT_EQ(unloaded.written, 3u);
  EXPECT_EQ(FileBytes(unloaded.file).size(), 3u * 80u);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Нет расширения файла. Добавить?"));
  EXPECT_EQ(dialogs.questions().at(1).text, cp1251("Продолжить?"));
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Достигнут конец файла БД в ЛМК")}));
  EXPECT_EQ(Texts(progress.steps), (std::vector<std::string>{"", kRecordNumber + "1", kRecordNumber + "2",
                                                             kRecordNumber + "3", kRecordNumber + "4"}));
  EXPECT_EQ(progress.steps.back().total, 60000u);
  EXPECT_FALSE(progress.abortOffered);
}

TEST_F(GoodsSessionTest, UnloadRefusedAtItsFirstSlotTouchesNoFile) {
  const auto file = folder.path() / "bd_tovar" / "out.tov";
  // On an empty base the range 1-5 is refused at its first slot, before any file is created or
  // question asked.
  const UnloadResult unloaded = UnloadGoods(session, file, 1, 5);
  EXPECT_EQ(unloaded.outcome.code, kRefusedCan);
  EXPECT_TRUE(unloaded.file.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(dialogs.questions().empty());
}

TEST_F(GoodsSessionTest, FindReadAndDeleteOneRecord) {
  // Finding by code gives a six-digit slot and a missing code is refused. Delete is refused with a
  // message while RegisterMode is 2 and succeeds at 0. After that, reading the slot reports the
  // record deleted.
  Fill(3);
  const FoundSlot found = FindGoodsSlot(session, "2");
  EXPECT_EQ(found.outcome.code, kOk);
  EXPECT_EQ(found.slot, "000002");
  EXPECT_EQ(FindGoodsSlot(session, "9").outcome.code, kRefusedCan);
  const ReadSlot read = ReadGoodsSlot(session, found.slot);
  EXPECT_EQ(read.outcome.code, kOk);
  EXPECT_EQ(read.record.code, "00000002");
  EXPECT_EQ(read.image, Image("2"));
  session.RegisterMode = 2;
  EXPECT_EQ(DeleteGoodsSlot(session, found.slot).code, kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Запрещено! Смена открыта")}));
  session.RegisterMode = 0;
  EXPECT_EQ(DeleteGoodsSlot(session, found.slot).code, kOk);
  EXPECT_EQ(ReadGoodsSlot(session, found.slot).outcome.code, kRecordDeleted);
}

TEST_F(GoodsSessionTest, ClearOnlyWhenAgreed) {
  Fill(2);
  // The first question, answered no, stops the clear before any request. The second clear, with no
  // scripted answer, empties the base.
  dialogs.AnswerNext(false);
  EXPECT_EQ(ClearGoods(session).code, kNotDone);
  EXPECT_TRUE(terminal.requests().empty());
  EXPECT_EQ(ClearGoods(session).code, kOk);
  EXPECT_EQ(base().used(), 0u);
  EXPECT_EQ(dialogs.questions().at(1).text, cp1251("Очистить БД товаров?"));
}

// A saved working record whose code the terminal already holds replaces that record.
TEST_F(GoodsSessionTest, AddOverAnExistingCodeReplacesItsRecord) {
  Fill(2);
  GoodsOperations goods;
  // The working record carries code 2, already stored in slot 2. Add marks that slot's record '0'
  // and writes the new image to slot 3.
  goods.WorkingGoodsRecord() = SplitGoodsImage(Image("2", "Tea"));
  const FoundSlot found = FindGoodsSlot(session, "2");
  EXPECT_EQ(goods.Add(session, found).code, kOk);
  EXPECT_EQ(base().Slot(2)->at(0), '0');
  EXPECT_EQ(*base().Slot(3), Image("2", "Tea"));
}

struct TextCase {
  const char* name;
  // Each case names the checker it runs: code texts allow up to eight digits and record numbers up
  // to six. An empty refusal means the text is accepted.
  std::string_view (*check)(std::string_view);
  std::string text;
  std::string refusal;  // empty: accepted
};

class ArgumentTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ArgumentTextTest, RefusesWithItsMessage) {
  EXPECT_EQ(GetParam().check(GetParam().text), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArgumentTextTest,
    ::testing::Values(TextCase{"EightDigitCode", CodeTextRefusal, "12345678", ""},
                      TextCase{"NineDigitCode", CodeTextRefusal, "123456789",
                               cp1251("Длина строки кода более 8 символов")},
                      TextCase{"NoCode", CodeTextRefusal, "", cp1251("Не введен код")},
                      TextCase{"BlankInCode", CodeTextRefusal, "1 2", cp1251("В строке есть не цифры")},
                      TextCase{"SixDigitNumber", NumberTextRefusal, "999999", ""},
                      TextCase{"SevenDigitNumber", NumberTextRefusal, "1234567",
                               cp1251("Длина строки кода более 6 символов")},
                      TextCase{"NoNumber", NumberTextRefusal, "", cp1251("Не введен номер записи")}),
    CaseName<TextCase>);

}  // namespace
}  // namespace lmk::test
