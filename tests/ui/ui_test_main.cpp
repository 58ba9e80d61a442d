#include <gtest/gtest.h>

#include <QApplication>

#include "qt_translations.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // No test may open a window on a real screen, nor need one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program starts: Qt's standard buttons in Russian (a test checks they are).
  lmk::ui::InstallRussianQtTexts(app);
  return RUN_ALL_TESTS();
}
