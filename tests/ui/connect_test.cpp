#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QTimer>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "cp1251.h"
#include "modal_box.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

TEST(ConnectTest, RoundTripThroughTheSimulatorShowsTheRegister) {
  UiProgram program;
  // Runs inside the handler's waits: what the user sees while the terminal answers.
  bool sawWait = false;
  bool exitOfferedDuringWait = false;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!program.Find("Label5")->isVisible()) return;
    sawWait = true;
    if (program.Find("BitBtn1")->isVisible()) exitOfferedDuringWait = true;
  });
  watcher.start(0);

  program.Connect(kPassword);
  watcher.stop();

  ASSERT_FALSE(program.dialogs().shown().empty());
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));
  EXPECT_EQ(program.Find<QLabel>("Label4")->text(), QString("  Учебный ФР-250"));
  EXPECT_TRUE(sawWait);
  EXPECT_FALSE(exitOfferedDuringWait);
  for (const char* name : {"typ_zag", "ts_nom_kkm", "BitBtn3", "BitBtn4", "Label10", "Edit1"}) {
    EXPECT_TRUE(program.Find(name)->isVisible()) << name;
  }
  // Hidden at the start, they get their images when they first show.
  for (const char* name : {"BitBtn3", "BitBtn4"}) {
    EXPECT_FALSE(program.Find<QPushButton>(name)->icon().isNull()) << name;
  }
  for (const char* name : {"Label5", "Label6", "Label7"}) {
    EXPECT_FALSE(program.Find(name)->isVisible()) << name;
  }
}

// The outcome box opens over the window as the handler left it, not as it was last drawn.
TEST(ConnectTest, TheOutcomeBoxShowsOverTheConnectedWindow) {
  UiProgram program;
  bool waitingShown = true;
  bool hintShown = true;
  ModalBoxAnswerer answerer;
  answerer.whileOpen = [&] {
    waitingShown = program.Find("Label5")->isVisible();
    hintShown = program.Find("Label7")->isVisible();
  };
  QTest::keyClicks(program.Find<QLineEdit>("Edit1"), kPassword);
  QTest::mouseClick(program.Find<QPushButton>("BitBtn2"), Qt::LeftButton);

  ASSERT_TRUE(answerer.seen);
  EXPECT_EQ(answerer.text, QString("Успешно выполнено"));
  EXPECT_FALSE(waitingShown);
  EXPECT_FALSE(hintShown);
}

TEST(ConnectTest, WrongPasswordIsRefusedAndTheWindowStaysNotConnected) {
  UiProgram program;

  program.Connect("9999");

  ASSERT_FALSE(program.dialogs().shown().empty());
  EXPECT_EQ(program.dialogs().shown().back(),
            cp1251("Не выполнено (недопустимое состояние ФР,\rошибка системы данных ЛМК или "
                   "неверный пароль)"));
  EXPECT_EQ(program.Find<QLabel>("Label4")->text(), QString("  ФР не определен"));
  EXPECT_FALSE(program.Find("typ_zag")->isVisible());
  EXPECT_TRUE(program.Find("Label7")->isVisible());
}

// A text set through the accessibility interface, as a screen reader or a test robot sets
// it, is the password the request carries: the simulator accepts only "1234".
TEST(ConnectTest, ValueSetThroughAccessibilityIsThePasswordSent) {
  UiProgram program;
  auto* edit = program.Find<QLineEdit>("Edit1");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->editableTextInterface(), nullptr);

  accessible->setText(QAccessible::Value, kPassword);
  ASSERT_EQ(edit->text(), QString(kPassword));
  EXPECT_EQ(program.service().state.ValueText, "1234");
  program.dialogs().AnswerNext();
  QTest::mouseClick(program.Find<QPushButton>("BitBtn2"), Qt::LeftButton);

  ASSERT_FALSE(program.dialogs().shown().empty());
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));
  EXPECT_EQ(program.Find<QLabel>("Label4")->text(), QString("  Учебный ФР-250"));
}

}  // namespace
}  // namespace lmk::test
