/*
 * Tests the three linked lists of the connected main window. Choosing a group (typ_zag) refills
 * the entry list (ts_nom_kkm), and choosing an entry refills the value list (nastr). Each choice
 * shows only the editors and buttons that fit it. The fixture connects to the simulator in SetUp,
 * so every test starts with a live link. The second test writes a value with BitBtn4 and reads it
 * back with BitBtn3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>

#include "cp1251.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

// Names are checked in this fixed order, so expected vectors must list them in the same order;
// each name must exist in the window.
std::vector<std::string> VisibleEditorsAndButtons(const UiProgram& program) {
  std::vector<std::string> visible;
  for (const char* name : {"Edit1", "nastr", "Label10", "BitBtn3", "BitBtn4"}) {
    if (program.Find(name)->isVisible()) visible.emplace_back(name);
  }
  return visible;
}

class TableChoiceTest : public testing::Test {
 protected:
  // Connect answers its outcome box in advance, so SetUp never waits on a box.
  void SetUp() override { program.Connect(kPassword); }

  QComboBox* groups() { return program.Find<QComboBox>("typ_zag"); }
  QComboBox* entries() { return program.Find<QComboBox>("ts_nom_kkm"); }
  QComboBox* values() { return program.Find<QComboBox>("nastr"); }

  UiProgram program;
};

TEST_F(TableChoiceTest, GroupAndEntryRefillTheListsAndShowTheirButtons) {
  groups()->setCurrentIndex(7);  // "8.Настройка ЛМК"
  EXPECT_EQ(entries()->count(), 64);
  EXPECT_EQ(entries()->currentText(), QString("Печать параметров"));
  // With a group but no list value, only BitBtn4 shows.
  EXPECT_EQ(VisibleEditorsAndButtons(program), std::vector<std::string>{"BitBtn4"});

  // A list setting shows the value list nastr and both buttons.
  entries()->setCurrentIndex(1);
  EXPECT_EQ(values()->count(), 7);
  EXPECT_EQ(values()->currentText(), QString("Очистка при закр.смены(Внутр.)"));
  EXPECT_EQ(VisibleEditorsAndButtons(program),
            (std::vector<std::string>{"nastr", "BitBtn3", "BitBtn4"}));

  // Group 0 takes its values through Edit1 with the Label10 ruler, not through the list.
  groups()->setCurrentIndex(0);
  EXPECT_EQ(entries()->count(), 30);
  EXPECT_EQ(entries()->itemText(29), QString("30.Системный администратор"));
  EXPECT_EQ(VisibleEditorsAndButtons(program),
            (std::vector<std::string>{"Edit1", "Label10", "BitBtn3", "BitBtn4"}));
}

TEST_F(TableChoiceTest, ValueChosenInTheListIsWrittenAndReadBack) {
  groups()->setCurrentIndex(7);
  entries()->setCurrentIndex(1);  // "1.Электронный журнал"
  values()->setCurrentIndex(5);
  // Answers the outcome box of the write before the click that opens it.
  program.dialogs().AnswerNext();
  program.Find<QPushButton>("BitBtn4")->click();
  ASSERT_FALSE(program.dialogs().shown().empty());
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));

  // Moving away and back resets the list to the setting's initial value, so index 5 after BitBtn3
  // can only come from the read.
  entries()->setCurrentIndex(2);
  entries()->setCurrentIndex(1);  // shows the setting's initial value again
  ASSERT_NE(values()->currentIndex(), 5);
  program.dialogs().AnswerNext();
  program.Find<QPushButton>("BitBtn3")->click();

  EXPECT_EQ(values()->currentIndex(), 5);
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));
}

}  // namespace
}  // namespace lmk::test
