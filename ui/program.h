#pragma once

#include <functional>
#include <memory>

#include "control_events.h"
#include "handlers.h"
#include "journal_clock.h"
#include "main_window.h"
#include "program_catalogue.h"
#include "qt_barcode_window.h"
#include "qt_config_window.h"
#include "qt_dialogs.h"
#include "qt_event_pump.h"
#include "qt_goods_editor.h"
#include "goods_record_editor.h"
#include "serial_line.h"
#include "service.h"

namespace lmk::ui {

// The program put together as it runs: the core on `line`, its catalogue, the main window
// with the goods record editor, the weight-barcode and the comparison windows, the boxes of
// `dialogs` and the event pump. The main window shows once everything is built. `line` and
// `dialogs` must outlive it; a QApplication must exist.
class Program {
 public:
  // `adjust` may change the handler table before the window binds it.
  Program(SerialLine& line, QtDialogs& dialogs, const StartupOptions& options,
          const std::function<void(ControlEvents&)>& adjust = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Service& service() { return service_; }
  MainWindow& window() { return *window_; }
  QtBarcodeWindow& barcodeWindow() { return barcodeWindow_; }
  QtGoodsEditorWindow& goodsEditorWindow() { return goodsEditorWindow_; }
  QtConfigWindow& configWindow() { return *configWindow_; }

 private:
  QtEventPump pump_;
  Service service_;
  // Windows of their own, each owned here and by no Qt parent.
  QtBarcodeWindow barcodeWindow_;
  QtGoodsEditorWindow goodsEditorWindow_;
  FormRecordEditor recordEditor_{goodsEditorWindow_, service_};
  SystemJournalClock clock_;
  std::unique_ptr<ProgramCatalogue> catalogue_;
  std::unique_ptr<MainWindow> window_;
  // A dialog of the main window, which deletes it.
  QtConfigWindow* configWindow_ = nullptr;
};

// The whole program over the system's ports in the current folder, from its arguments to
// the exit status: what main() runs.
int RunProgram(int argc, char* argv[]);

}  // namespace lmk::ui
