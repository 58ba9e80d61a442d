// Saves a picture of a window connected to the simulator: window_shot main|barcode FILE.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "ui_program.h"

namespace {

bool Save(QWidget& window, const char* file) {
  QApplication::processEvents();
  if (window.grab().save(QString::fromLocal8Bit(file))) return true;
  std::fprintf(stderr, "window_shot: cannot write %s\n", file);
  return false;
}

// The barcode window as a read of its setting opens it; it is grabbed from inside its own
// event loop and then closed without saving.
bool SaveBarcodeWindow(lmk::test::UiProgram& program, const char* file) {
  program.Find<QComboBox>("typ_zag")->setCurrentIndex(7);
  program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(61);
  bool saved = false;
  bool grabbed = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget& window = program.barcodeWindow();
    if (grabbed || !window.isVisible()) return;
    grabbed = true;
    saved = Save(window, file);
    program.FindInBarcodeWindow<QPushButton>("BitBtn2")->click();
  });
  timer.start(50);
  program.Find<QPushButton>("BitBtn3")->click();
  if (!grabbed) std::fprintf(stderr, "window_shot: the barcode window did not open\n");
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  const bool mainWindow = argc == 3 && std::strcmp(argv[1], "main") == 0;
  const bool barcode = argc == 3 && std::strcmp(argv[1], "barcode") == 0;
  if (!mainWindow && !barcode) {
    std::fprintf(stderr, "usage: window_shot main|barcode FILE.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  lmk::test::UiProgram program;
  program.Connect(lmk::test::kPassword);
  const bool saved =
      mainWindow ? Save(program.window(), argv[2]) : SaveBarcodeWindow(program, argv[2]);
  return saved ? 0 : 1;
}
