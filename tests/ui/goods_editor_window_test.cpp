/*
 * Drives the goods record editor through FormRecordEditor::RunRecordEditor with a sample record,
 * acting inside the window while the editor waits for a button. EditorSession polls on a timer and
 * runs one queued act per opening that CountedEditorWindow counts, so a test lists its acts in the
 * order the window opens. Run then redraws the main window and checks that every act ran. Each
 * test checks the returned outcome and what the editor wrote back into the record.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "cp1251.h"
#include "goods_record_editor.h"
#include "qt_goods_editor.h"
#include "retype.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

// The editor window that counts its openings, so a test acts once in each.
class CountedEditorWindow : public ui::QtGoodsEditorWindow {
 public:
  using QtGoodsEditorWindow::QtGoodsEditorWindow;
  // The count rises before the base Show, so when the session next sees the window visible,
  // openings already differs from the last opening it acted on.
  void Show(GoodsEditorModel& model) override {
    ++openings;
    QtGoodsEditorWindow::Show(model);
  }
  // Starts at 0 like EditorSession's acted_, so the first opening, which makes it 1, triggers the
  // first act.
  int openings = 0;
};

// RunRecordEditor returns only once a button ends the window, so a test acts in it from
// inside the editor's own waiting loop, one act per opening. An opening left without an
// act is ended with "Отменить" or "Закончить", so a failing test cannot hang.
class EditorSession {
 public:
  EditorSession(CountedEditorWindow& window, std::deque<std::function<void()>> acts)
      : acts_(std::move(acts)) {
    QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
      // Skips a hidden window and an opening already acted on: after the first act acted_ is 1,
      // and nothing runs again until a reopening raises openings to 2.
      if (!window.isVisible() || acted_ == window.openings) return;
      acted_ = window.openings;
      if (acts_.empty()) {
        ADD_FAILURE() << "the editor opened more often than expected";
        // Both are tried because which one the window shows depends on the mode; only a visible
        // one is clicked.
        for (const char* name : {"BitBtn3", "BitBtn5"}) {
          auto* button = window.findChild<QPushButton*>(name);
          if (button->isVisible()) button->click();
        }
        return;
      }
      // The act leaves the queue before it runs, so done() is already true once the last act has
      // started.
      const auto act = std::move(acts_.front());
      acts_.pop_front();
      act();
    });
    // A zero interval fires whenever the event loop is idle, which includes the editor's own
    // waiting loop.
    timer_.start(0);
  }
  // Run checks this after the editor returns, so an act that never ran fails the test.
  bool done() const { return acts_.empty(); }

 private:
  std::deque<std::function<void()>> acts_;
  QTimer timer_;
  int acted_ = 0;
};

// The controls shown lie inside the window and clear of each other.
void ExpectTidyLayout(const QWidget& window) {
  std::vector<const QWidget*> shown;
  // Only direct children are compared, so parts nested inside a control never count as overlapping
  // it.
  for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!widget->isVisible()) continue;
    const std::string name = widget->objectName().toStdString();
    EXPECT_TRUE(window.rect().contains(widget->geometry())) << name << " leaves the window";
    for (const QWidget* other : shown) {
      EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
          << name << " overlaps " << other->objectName().toStdString();
    }
    shown.push_back(widget);
  }
  // Keeps the check from passing on a window that shows almost nothing.
  EXPECT_GT(shown.size(), 20u);
}

GoodsRecord SampleRecord() {
  GoodsRecord record;
  record.mark = "7";
  record.barcode = "4600000000017";
  record.code = "00000123";
  // Padded to 40 bytes: the 15 letters plus 25 spaces, the text Edit1 is expected to show
  // unchanged.
  record.name = cp1251("Молоко 3,2% 1 л") + std::string(25, ' ');
  // Ten digits in hundredths: 0000008990 is expected in Edit2 as 89.90, as code 00000123 shows as
  // 123 and department 03 as 3.
  record.price = "0000008990";
  record.department = "03";
  record.taxes = "1200";
  return record;
}

class GoodsEditorWindowTest : public testing::Test {
 protected:
  EditorOutcome Run(EditorMode mode, std::deque<std::function<void()>> acts) {
    EditorSession session(window, std::move(acts));
    const EditorOutcome outcome = editor.RunRecordEditor(record, mode);
    program.window().Render();  // as the handler that ran the goods operation does on return
    EXPECT_TRUE(session.done()) << "not every act ran";
    return outcome;
  }

  template <class Widget = QWidget>
  Widget* In(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void Click(const char* name) { In<QPushButton>(name)->click(); }

  std::vector<QString> Visible(std::initializer_list<const char*> names) {
    std::vector<QString> shown;
    for (const char* name : names) {
      // Names come back in the order asked, so an expected list must follow that order.
      if (In(name)->isVisible()) shown.push_back(name);
    }
    return shown;
  }

  UiProgram program;
  CountedEditorWindow window{program.dialogs()};
  FormRecordEditor editor{window, program.service()};
  GoodsRecord record = SampleRecord();
};

TEST_F(GoodsEditorWindowTest, EditShowsTheRecordAtItsPlacesAndSavingSetsTheOutcome) {
  bool mainWindowHidden = false;
  const auto outcome = Run(
      EditorMode::kEdit, {[&] {
        mainWindowHidden = !program.window().isVisible();
        EXPECT_EQ(window.objectName(), QString("TForm2"));
        EXPECT_EQ(window.windowTitle(), QString("БД товаров"));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // close() returning false shows the window cannot be closed except through its buttons.
        EXPECT_FALSE(window.close());
        ExpectTidyLayout(window);
        EXPECT_TRUE(In("Edit1")->font().bold());
        EXPECT_TRUE(QFontInfo(In("Edit1")->font()).fixedPitch());
        EXPECT_TRUE(QFontInfo(In("Label8")->font()).fixedPitch());
        EXPECT_EQ(In("Edit1")->font().pixelSize(), 18);
        EXPECT_EQ(In<QLabel>("Label13")->text(), QString("(до 8.2 разрядов)"));
        EXPECT_EQ(In<QLineEdit>("Edit1")->text(), QString("Молоко 3,2% 1 л") + QString(25, ' '));
        EXPECT_EQ(In<QLineEdit>("Edit2")->text(), QString("89.90"));
        EXPECT_EQ(In<QLineEdit>("Edit3")->text(), QString("123"));
        EXPECT_EQ(In<QLineEdit>("Edit4")->text(), QString("4600000000017"));
        EXPECT_EQ(In<QLineEdit>("Edit5")->text(), QString("3"));
        EXPECT_EQ(In<QLineEdit>("Edit6")->text(), QString("1200"));
        EXPECT_EQ(
            Visible({"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7"}),
            (std::vector<QString>{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}));
        // Typing 95,5 and then 95,50 checks that a comma is taken as the decimal mark; the saved
        // price 0000009550 is 95.50 in hundredths.
        Retype(In<QLineEdit>("Edit2"), "95,5");
        Retype(In<QLineEdit>("Edit2"), "95,50");
        Retype(In<QLineEdit>("Edit1"), "Кефир");
        Click("BitBtn1");
      }});

  EXPECT_EQ(outcome, kOutcomeSave);
  EXPECT_TRUE(mainWindowHidden);
  EXPECT_TRUE(program.window().isVisible());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(record.price, "0000009550");
  // Saving pads the typed name back to 40 bytes: 5 letters plus 35 spaces.
  EXPECT_EQ(record.name, cp1251("Кефир") + std::string(35, ' '));
  // The mark has no control in the window, so it keeps the record's value.
  EXPECT_EQ(record.mark, "7");
}

TEST_F(GoodsEditorWindowTest, ViewDisablesTheFieldsAndOffersOnlyTheMovingButtons) {
  const auto outcome = Run(
      EditorMode::kView, {[&] {
        for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
          EXPECT_FALSE(In(edit)->isEnabled()) << edit;
        }
        EXPECT_EQ(
            Visible({"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7"}),
            (std::vector<QString>{"BitBtn5", "BitBtn6", "BitBtn7"}));
        EXPECT_EQ(In<QPushButton>("BitBtn6")->text(), QString("След.запись"));
        Click("BitBtn6");
      }});
  EXPECT_EQ(outcome, kOutcomeNext);
}

TEST_F(GoodsEditorWindowTest, ARefusedAddReopensWithTheTypedTextsOverTheMessage) {
  const std::size_t before = program.dialogs().shown().size();
  QString reopenedCode;
  QWidget* messageParent = nullptr;
  const auto outcome =
      Run(EditorMode::kAdd, {[&] {
                               EXPECT_EQ(In<QLineEdit>("Edit1")->text(), QString());
                               EXPECT_TRUE(In("Edit1")->isEnabled());
                               Retype(In<QLineEdit>("Edit2"), "1");
                               Retype(In<QLineEdit>("Edit3"), "00000000");
                               // A character outside Windows-1251 is expected to be refused,
                               // leaving the zero code typed before it, which the add then rejects
                               // with the message answered here.
                               Retype(In<QLineEdit>("Edit3"), "中");  // not in the code page
                               program.dialogs().AnswerNext();
                               // Taken while the editor is open, to show the message is parented
                               // on the editor; after the run it is expected back on the main
                               // window.
                               messageParent = program.dialogs().Parent();
                               Click("BitBtn1");
                             },
                             [&] {
                               // The second opening follows the refused add and must still hold
                               // the typed code and price; cancelling it gives the cancel outcome.
                               reopenedCode = In<QLineEdit>("Edit3")->text();
                               EXPECT_EQ(In<QLineEdit>("Edit2")->text(), QString("1"));
                               Click("BitBtn3");
                             }});

  EXPECT_EQ(outcome, kOutcomeCancel);
  EXPECT_EQ(reopenedCode, QString("00000000"));
  EXPECT_EQ(messageParent, &window);
  EXPECT_EQ(program.dialogs().Parent(), &program.window());
  ASSERT_EQ(program.dialogs().shown().size(), before + 1);
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Нулевое значение в поле 'Код'"));
}

}  // namespace
}  // namespace lmk::test
