#include <cstdio>
#include <filesystem>

#include <QApplication>

#include "bindings.h"
#include "handlers.h"
#include "main_window.h"
#include "journal_clock.h"
#include "program_operations.h"
#include "program_options.h"
#include "qt_barcode_window.h"
#include "qt_config_window.h"
#include "qt_dialogs.h"
#include "qt_event_pump.h"
#include "qt_goods_editor.h"
#include "qt_translations.h"
#include "record_editor_form.h"
#include "service.h"
#include "system_line.h"

int main(int argc, char* argv[]) {
  if (const auto status = lmk::ui::AnswerProgramQuestion(argc, argv, stdout)) return *status;
  QApplication app(argc, argv);
  lmk::ui::InstallRussianQtTexts(app);

  const auto line = lmk::MakeSystemLine();
  lmk::ui::QtEventPump pump;
  lmk::ui::QtDialogs dialogs;
  lmk::Service service(*line, pump, dialogs);
  dialogs.TitleFrom(service.form.applicationTitle);
  dialogs.RedrawFirst(pump);

  lmk::BuildMainWindow(service, {.currentFolder = std::filesystem::current_path()});
  lmk::ui::QtBarcodeWindow barcodeWindow(dialogs);
  lmk::ui::QtGoodsEditorWindow goodsEditorWindow(dialogs);
  lmk::FormRecordEditor recordEditor(goodsEditorWindow);
  lmk::SystemJournalClock clock;
  lmk::ui::QtConfigWindow configWindow;
  lmk::ProgramOperations operations(recordEditor, clock, configWindow);
  lmk::ui::MainWindow window(service, lmk::ui::ProgramBindings(operations, barcodeWindow), pump);
  dialogs.SetParent(&window);
  configWindow.setParent(&window, Qt::Dialog);

  window.show();
  lmk::FormCreate(service);
  window.Render();
  return QApplication::exec();
}
