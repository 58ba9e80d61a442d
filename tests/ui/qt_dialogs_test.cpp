/*
 * Tests ui::QtDialogs against real message boxes, using ModalBoxAnswerer to record and answer the
 * first box that opens, and tests AnsweringDialogs, which takes answers in advance and shows
 * nothing. Texts handed to the dialogs are code-page bytes made with cp1251, while the boxes are
 * checked as QStrings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "answering_dialogs.h"
#include "cp1251.h"
#include "modal_box.h"
#include "qt_dialogs.h"

namespace lmk::test {
namespace {

TEST(QtDialogsTest, MessageShowsCodePageTextWithCarriageReturnAsLineBreak) {
  ui::QtDialogs dialogs;
  const std::string applicationTitle = cp1251("Арнис");
  dialogs.TitleFrom(applicationTitle);
  // Made before the call because the call does not return until the box is answered.
  ModalBoxAnswerer box;

  // The \r in the code-page text must arrive in the box as a line break.
  dialogs.ShowMessage(cp1251("Не выполнено (режим в ЛМК\r'без сети')"));

  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.title, QString("Арнис"));
  EXPECT_EQ(box.text, QString("Не выполнено (режим в ЛМК\n'без сети')"));
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

struct AskCase {
  QMessageBox::StandardButton pressed;
  bool answer;

  friend void PrintTo(const AskCase& c, std::ostream* os) { *os << (c.answer ? "Yes" : "No"); }
};

class QtDialogsAskTest : public testing::TestWithParam<AskCase> {};

TEST_P(QtDialogsAskTest, QuestionCarriesItsTitleAndReturnsTheAnswer) {
  ui::QtDialogs dialogs;
  // The parameter picks which button the answerer presses.
  ModalBoxAnswerer box(GetParam().pressed);

  // The second argument becomes the box's title.
  const bool answer = dialogs.Ask(cp1251("Очистить БД товаров?"), cp1251("Запрос выполнения"));

  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.title, QString("Запрос выполнения"));
  EXPECT_EQ(box.text, QString("Очистить БД товаров?"));
  EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Answers, QtDialogsAskTest,
                         testing::Values(AskCase{QMessageBox::Yes, true},
                                         AskCase{QMessageBox::No, false}));

TEST(QtDialogsTest, AnswersGivenInAdvanceShowNoBoxAndAreRecorded) {
  AnsweringDialogs dialogs;
  ModalBoxAnswerer box;
  // Answers are queued in call order: the message takes the first, Ask the false one, and
  // ChooseFile the path.
  dialogs.AnswerNext();
  dialogs.AnswerNext(false);
  dialogs.AnswerNextFile(std::filesystem::path("/tmp/a.tov"));

  dialogs.ShowMessage(cp1251("Успешно выполнено"));
  EXPECT_FALSE(dialogs.Ask(cp1251("Продолжить?"), cp1251("Запрос выполнения")));
  EXPECT_EQ(dialogs.ChooseFile({.title = "", .folder = "/tmp", .filters = {"*.tov"}}), std::filesystem::path("/tmp/a.tov"));

  EXPECT_FALSE(box.seen);
  // Only the message and the question are recorded; the file choice adds nothing to shown().
  EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{cp1251("Успешно выполнено"),
                                                       cp1251("Продолжить?")}));
}

}  // namespace
}  // namespace lmk::test
