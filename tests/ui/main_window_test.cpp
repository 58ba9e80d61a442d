/*
 * Checks the main window opened without a peer: its caption, fixed 653 by 465 size, missing close
 * box, which named controls are shown, and that shown controls neither overlap nor leave the
 * window. Further tests check that only the exit button closes it and that arn.cfg exists
 * afterwards, that a user's pick reaches the service state while a redraw from the model does not
 * feed back, and that an exception from a click handler appears in a critical box while the model
 * is still drawn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "modal_box.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

const char* const kAllControls[] = {
    "Edit1",   "nastr",   "typ_zag", "ts_nom_kkm", "com",     "speed",   "Label1",
    "Label2",  "Label4",  "Label5",  "Label6",     "Label7",  "Label8",  "Label9",
    "Label10", "BitBtn1", "BitBtn2", "BitBtn3",    "BitBtn4", "BitBtn5", "BitBtn6",
    "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10"};

std::vector<std::string> VisibleControls(const UiProgram& program) {
  std::vector<std::string> visible;
  for (const char* name : kAllControls) {
    const QWidget* widget = program.Find(name);
    // A missing name is reported without stopping the loop, so the other controls are still
    // checked.
    if (widget == nullptr) {
      ADD_FAILURE() << "no widget named " << name;
      continue;
    }
    // Names are collected in kAllControls order, so an expected list must follow that order.
    if (widget->isVisible()) visible.emplace_back(name);
  }
  return visible;
}

// Controls shown together must neither overlap nor leave the client area.
void ExpectTidyLayout(const UiProgram& program) {
  // The window's fixed size, checked in the first test, stands for the client area.
  const QRect client(0, 0, 653, 465);
  std::vector<const QWidget*> shown;
  for (const char* name : kAllControls) {
    const QWidget* widget = program.Find(name);
    if (widget == nullptr || !widget->isVisible()) continue;
    // Label1 is three blanks in the lower right corner: only its start must be inside.
    if (std::string(name) != "Label1") {
      EXPECT_TRUE(client.contains(widget->geometry())) << name << " leaves the window";
    }
    for (const QWidget* other : shown) {
      // Each shown control is compared with every one shown before it, so each pair is checked
      // once.
      EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
          << name << " overlaps " << other->objectName().toStdString();
    }
    shown.push_back(widget);
  }
}

TEST(MainWindowTest, OpensNotConnectedWithCaptionFixedSizeAndNoCloseBox) {
  UiProgram program(Peer::None);
  const QWidget& window = program.window();

  EXPECT_EQ(window.windowTitle(), QString("Арнис ЛМК. 1.04. 27.04.09"));
  EXPECT_EQ(QCoreApplication::applicationName(), QString("Арнис"));
  EXPECT_EQ(window.size(), QSize(653, 465));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(VisibleControls(program),
            (std::vector<std::string>{"Edit1", "com", "speed", "Label1", "Label2", "Label4",
                                      "Label6", "Label7", "BitBtn1", "BitBtn2"}));
  EXPECT_EQ(program.Find<QPushButton>("BitBtn2")->text(), QString("Установить связь"));
  EXPECT_EQ(program.Find<QLabel>("Label4")->text(), QString("  ФР не определен"));
  EXPECT_EQ(program.Find<QComboBox>("speed")->currentText(), QString("9600"));
  EXPECT_EQ(program.Find<QComboBox>("com")->currentText(), QString("Com 1"));
  EXPECT_EQ(program.Find<QComboBox>("typ_zag")->count(), 15);
  for (const char* name : {"BitBtn1", "BitBtn2"}) {
    EXPECT_FALSE(program.Find<QPushButton>(name)->icon().isNull()) << name;
  }
  ExpectTidyLayout(program);
}

TEST(MainWindowTest, OnlyExitClosesTheWindow) {
  UiProgram program(Peer::None);
  EXPECT_FALSE(program.window().close());
  EXPECT_TRUE(program.window().isVisible());

  program.Find<QPushButton>("BitBtn1")->click();

  EXPECT_FALSE(program.window().isVisible());
  EXPECT_TRUE(std::filesystem::exists(program.folder() / "arn.cfg"));
}

TEST(MainWindowTest, UserChoiceReachesTheCoreAndDrawingDoesNotEchoBack) {
  UiProgram program(Peer::None);
  auto* speed = program.Find<QComboBox>("speed");

  // Index 7 of the speed list is expected to become 115200 baud in the service state.
  speed->setCurrentIndex(7);  // as a user's pick arrives
  EXPECT_EQ(program.service().state.BaudRate, 115200);

  // The model now selects index 2; the redraw shows 4800 but BaudRate stays 115200, so drawing
  // does not count as a user's pick.
  program.service().form.speed.selected = 2;
  program.window().Render();
  EXPECT_EQ(speed->currentText(), QString("4800"));
  EXPECT_EQ(program.service().state.BaudRate, 115200);
}

TEST(MainWindowTest, ExceptionFromHandlerIsShownAndTheProgramGoesOn) {
  UiProgram program(Peer::None, [](ControlEvents& events) {
    events.clicks["BitBtn2"] = [](Service& service) {
      // Set before throwing, to show the window is redrawn from the model even when the handler
      // fails.
      service.form.Label5.visible = true;
      throw std::runtime_error("обрыв связи");
    };
  });
  ModalBoxAnswerer box;

  program.Find<QPushButton>("BitBtn2")->click();

  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.text, QString("обрыв связи"));
  EXPECT_TRUE(program.window().isVisible());
  EXPECT_TRUE(program.Find("Label5")->isVisible()) << "the model is drawn after the failure";
  // Exit still closes the window after a failed handler.
  program.Find<QPushButton>("BitBtn1")->click();
  EXPECT_FALSE(program.window().isVisible());
}

}  // namespace
}  // namespace lmk::test
