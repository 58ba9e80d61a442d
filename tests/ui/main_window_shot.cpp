// Saves a picture of the main window connected to the simulator: main_window_shot FILE.
#include <cstdio>

#include <QApplication>

#include "ui_program.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: main_window_shot FILE.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  lmk::test::UiProgram program;
  program.Connect(lmk::test::kPassword);
  QApplication::processEvents();
  if (!program.window().grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "main_window_shot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
