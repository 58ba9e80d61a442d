#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace lmk::test {

// Watches for a modal message box while it lives; the first one that opens is recorded and
// answered with `button`, so a test never hangs on a box.
class ModalBoxAnswerer {
 public:
  explicit ModalBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok);

  // Runs while the box is open, before it is answered.
  std::function<void()> whileOpen;

  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QStringList buttonTexts;  // as drawn, in the order of the box's buttons

 private:
  void Poll();

  QMessageBox::StandardButton button_;
  QTimer timer_;
};

}  // namespace lmk::test
