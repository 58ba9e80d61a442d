#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "cp1251.h"
#include "retype.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

constexpr int kTerminalSettings = 7;  // "8.Настройка ЛМК"
constexpr int kBarcodeEntry = 61;     // "35.Локальные (весовые) штрих-коды"
const std::string kDone = cp1251("Успешно выполнено");

// The read that opens the barcode window returns only once the window is done, so a test
// acts in it from inside its own event loop, as soon as it shows. Whatever `act` leaves
// open is discarded, so a failing test cannot hang.
class WhileOpen {
 public:
  WhileOpen(UiProgram& program, std::function<void()> act) : act_(std::move(act)) {
    QWidget& window = program.barcodeWindow();
    QObject::connect(&timer_, &QTimer::timeout, [this, &window, &program] {
      if (acted_ || !window.isVisible()) return;
      acted_ = true;
      act_();
      if (window.isVisible()) {
        ADD_FAILURE() << "the barcode window was left open";
        program.FindInBarcodeWindow<QPushButton>("BitBtn2")->click();
      }
    });
    timer_.start(0);
  }
  bool acted() const { return acted_; }

 private:
  std::function<void()> act_;
  QTimer timer_;
  bool acted_ = false;
};

// Each row as "layout/length".
std::vector<QString> Rows(UiProgram& program) {
  std::vector<QString> rows;
  for (int row = 1; row <= 10; ++row) {
    const QString number = QString::number(row);
    const auto* list = program.FindInBarcodeWindow<QComboBox>(qPrintable("ComboBox" + number));
    const auto* edit = program.FindInBarcodeWindow<QLineEdit>(qPrintable("Edit" + number));
    if (list == nullptr || edit == nullptr) {
      ADD_FAILURE() << "no row " << row;
      return rows;
    }
    rows.push_back(list->currentText() + "/" + edit->text());
  }
  return rows;
}

const std::vector<QString> kStoredRows(10, "1.Код+вес   /5");

class BarcodeWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    program.Connect(kPassword);
    program.Find<QComboBox>("typ_zag")->setCurrentIndex(kTerminalSettings);
    program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(kBarcodeEntry);
  }

  // Reads the entry, acting in the window with `act` while it is open; returns the rows
  // it opened with.
  std::vector<QString> Read(const std::function<void()>& act) {
    std::vector<QString> opened;
    WhileOpen session(program, [&] {
      opened = Rows(program);
      act();
    });
    program.dialogs().AnswerNext();  // the outcome, if any, is recorded, not shown
    program.Find<QPushButton>("BitBtn3")->click();
    EXPECT_TRUE(session.acted()) << "the barcode window did not open";
    return opened;
  }

  template <class Widget>
  Widget* InWindow(const char* name) {
    auto* widget = program.FindInBarcodeWindow<Widget>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void Click(const char* name) { InWindow<QPushButton>(name)->click(); }

  std::size_t MessageCount() { return program.dialogs().shown().size(); }

  UiProgram program;
};

TEST_F(BarcodeWindowTest, OpensOnTheTerminalsLayoutsAndSavingWritesThemBack) {
  QWidget& window = program.barcodeWindow();
  bool mainWindowHidden = false;
  const std::size_t before = MessageCount();

  const auto opened = Read([&] {
    mainWindowHidden = !program.window().isVisible();
    EXPECT_EQ(window.windowTitle(), QString("Локальный (весовой) штрих-код"));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.close());
    EXPECT_EQ(InWindow<QComboBox>("ComboBox1")->count(), 5);
    InWindow<QComboBox>("ComboBox1")->setCurrentIndex(3);
    Retype(InWindow<QLineEdit>("Edit1"), "6");
    Click("BitBtn1");
  });

  EXPECT_EQ(opened, kStoredRows);
  EXPECT_TRUE(mainWindowHidden);
  EXPECT_TRUE(program.window().isVisible());
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(MessageCount(), before + 1);
  EXPECT_EQ(program.dialogs().shown().back(), kDone);

  std::vector<QString> expected = kStoredRows;
  expected[0] = "3.Вес+код   /6";
  EXPECT_EQ(Read([&] { Click("BitBtn2"); }), expected);
}

// Once "Сохранить" has handed the layouts over, the window takes no more input while the
// read goes on with its write: presses that still arrive change nothing that is written.
TEST_F(BarcodeWindowTest, PressesAfterSavingChangeNothing) {
  Read([&] {
    InWindow<QComboBox>("ComboBox1")->setCurrentIndex(3);
    Click("BitBtn1");
    Click("BitBtn3");
    Click("BitBtn1");
  });

  std::vector<QString> expected = kStoredRows;
  expected[0] = "3.Вес+код   /5";
  EXPECT_EQ(Read([&] { Click("BitBtn2"); }), expected);
}

TEST_F(BarcodeWindowTest, DiscardingWritesNothingAndShowsNoMessage) {
  const std::size_t before = MessageCount();

  Read([&] {
    InWindow<QComboBox>("ComboBox2")->setCurrentIndex(0);
    Retype(InWindow<QLineEdit>("Edit2"), "4");
    Click("BitBtn2");
  });

  EXPECT_EQ(MessageCount(), before);
  EXPECT_TRUE(program.window().isVisible());
  EXPECT_EQ(Read([&] { Click("BitBtn2"); }), kStoredRows);
}

TEST_F(BarcodeWindowTest, BadLengthIsReportedAndTheWindowStaysOpenUntilCorrected) {
  QWidget& window = program.barcodeWindow();
  std::vector<std::string> reported;
  bool stayedOpen = false;
  std::vector<QString> afterReset;

  Read([&] {
    auto* length = InWindow<QLineEdit>("Edit4");
    Retype(length, "中");  // no such character in the terminal's code page
    EXPECT_EQ(length->text(), QString("5"));
    Retype(length, "7");
    InWindow<QComboBox>("ComboBox6")->setCurrentIndex(2);
    program.dialogs().AnswerNext();
    Click("BitBtn1");
    reported = program.dialogs().shown();
    stayedOpen = window.isVisible() && !program.window().isVisible();

    Click("BitBtn3");
    afterReset = Rows(program);
    Click("BitBtn1");
  });

  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), cp1251("Ошибка значения длины первого поля \r для префикса 23"));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(afterReset, kStoredRows);
  EXPECT_EQ(program.dialogs().shown().back(), kDone);
}

}  // namespace
}  // namespace lmk::test
