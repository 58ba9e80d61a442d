/*
 * Polls every 5 ms for the active modal message box, records its title, text, icon and buttons
 * once, runs whileOpen while it is open, then clicks the chosen button or rejects the box.
 */
#include "modal_box.h"

#include <QAbstractButton>
#include <QApplication>

namespace lmk::test {

ModalBoxAnswerer::ModalBoxAnswerer(QMessageBox::StandardButton button) : button_(button) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
}

void ModalBoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || seen) return;
  seen = true;
  title = box->windowTitle();
  text = box->text();
  icon = box->icon();
  buttons = box->standardButtons();
  for (const QAbstractButton* shown : box->buttons()) buttonTexts << shown->text();
  if (whileOpen) whileOpen();
  if (QAbstractButton* answer = box->button(button_)) {
    answer->click();
  } else {
    box->reject();
  }
}

}  // namespace lmk::test
