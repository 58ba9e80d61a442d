// Linked beside the program's own main(): as soon as the QApplication exists, a robot
// answers each message box with its default button and presses "Выход" once the main window
// offers it, so that main() runs to its end as after a user's press.
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Turns a hang into a failure: the window did not offer "Выход" in all that time.
constexpr int kGiveUpRounds = 6000;  // of 20 ms
constexpr int kGaveUp = 3;

void Step(QTimer& timer, int& rounds) {
  if (++rounds > kGiveUpRounds) {
    timer.stop();
    std::fputs("exit robot: no \"Выход\" to press\n", stderr);
    QCoreApplication::exit(kGaveUp);
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    std::printf("box: %s\n", box->text().toUtf8().constData());
    if (QAbstractButton* button = box->defaultButton()) {
      button->click();
    } else {
      box->reject();
    }
    return;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* exit = window->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    if (exit == nullptr || !exit->isVisible() || !exit->isEnabled()) continue;
    timer.stop();
    std::printf("pressed: %s\n", exit->text().toUtf8().constData());
    std::fflush(stdout);
    exit->click();
    return;
  }
}

void StartRobot() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [timer, rounds = 0]() mutable { Step(*timer, rounds); });
  timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartRobot)
