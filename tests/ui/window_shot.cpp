// Saves a picture of a window connected to the simulator:
//   window_shot main|barcode|goods|copy|compare FILE.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "cp1251.h"
#include "qt_config_window.h"
#include "qt_goods_editor.h"
#include "qt_translations.h"
#include "goods_record_editor.h"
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

// The goods record editor editing a sample record, grabbed from inside its waiting loop and
// then cancelled.
bool SaveGoodsEditor(lmk::test::UiProgram& program, const char* file) {
  lmk::ui::QtGoodsEditorWindow window(program.dialogs());
  lmk::FormRecordEditor editor(window, program.service());
  lmk::GoodsRecord record{"7", "4607001234561", "00001024",
                          lmk::cp1251("Молоко пастеризованное 3,2% 1 л") + std::string(9, ' '),
                          "0000008990", "03", "1200"};
  bool saved = false;
  bool grabbed = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (grabbed || !window.isVisible()) return;
    grabbed = true;
    saved = Save(window, file);
    window.findChild<QPushButton*>("BitBtn3")->click();
  });
  timer.start(50);
  editor.RunRecordEditor(record, lmk::EditorMode::kEdit);
  return saved;
}

// Group 15 chosen, its first operation offered.
bool SaveCopyGroup(lmk::test::UiProgram& program, const char* file) {
  auto* groups = program.Find<QComboBox>("typ_zag");
  groups->setCurrentIndex(groups->count() - 1);
  program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(0);
  return Save(program.window(), file);
}

// The comparison window as a comparison with two differences leaves it.
bool SaveComparison(const char* file) {
  lmk::ui::QtConfigWindow window;
  window.ShowDifferences(
      {{{1, 1, 1, 1, lmk::cp1251("2.Кассир 2")}, lmk::cp1251("Иванов"), lmk::cp1251("Кассир 2")},
       {{6, 0, 0, 1, lmk::cp1251("1.Ставка налога 1")}, "18.50", "20.00"}});
  return Save(window, file);
}

}  // namespace

int main(int argc, char** argv) {
  const bool mainWindow = argc == 3 && std::strcmp(argv[1], "main") == 0;
  const bool barcode = argc == 3 && std::strcmp(argv[1], "barcode") == 0;
  const bool goods = argc == 3 && std::strcmp(argv[1], "goods") == 0;
  const bool copy = argc == 3 && std::strcmp(argv[1], "copy") == 0;
  const bool compare = argc == 3 && std::strcmp(argv[1], "compare") == 0;
  if (!mainWindow && !barcode && !goods && !copy && !compare) {
    std::fprintf(stderr, "usage: window_shot main|barcode|goods|copy|compare FILE.png\n");
    return 2;
  }
  QApplication app(argc, argv);
  lmk::ui::InstallRussianQtTexts(app);
  lmk::test::UiProgram program;
  program.Connect(lmk::test::kPassword);
  const bool saved = mainWindow ? Save(program.window(), argv[2])
                     : goods    ? SaveGoodsEditor(program, argv[2])
                     : copy     ? SaveCopyGroup(program, argv[2])
                     : compare  ? SaveComparison(argv[2])
                                : SaveBarcodeWindow(program, argv[2]);
  return saved ? 0 : 1;
}
