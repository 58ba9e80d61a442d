#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "bindings.h"
#include "main_window.h"
#include "operations.h"
#include "qt_barcode_window.h"
#include "qt_dialogs.h"
#include "qt_event_pump.h"
#include "service.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "serial_line.h"

namespace lmk::test {

// What the simulator is started with, and so what connects to it.
inline constexpr const char* kPassword = "1234";
inline constexpr const char* kRegisterName = "Учебный ФР-250";

// What answers on the ports of a UiProgram.
enum class Peer {
  Simulator,  // Com 1 is the simulator process on a pseudo-terminal
  None,       // every port opens and stays silent: for tests that exchange no frame
};

// The program as main() puts it together, with the window shown, in a fresh working folder.
class UiProgram {
 public:
  // `adjust` may change the handler table before the window binds it.
  explicit UiProgram(const std::function<void(ui::Bindings&)>& adjust = {})
      : UiProgram(Peer::Simulator, adjust) {}
  explicit UiProgram(Peer peer, const std::function<void(ui::Bindings&)>& adjust = {});

  Service& service() { return service_; }
  ui::QtDialogs& dialogs() { return dialogs_; }
  ui::MainWindow& window() { return *window_; }
  ui::QtBarcodeWindow& barcodeWindow() { return barcodeWindow_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  template <class Widget>
  Widget* Find(const char* name) const {
    return window_->findChild<Widget*>(QString::fromLatin1(name));
  }
  QWidget* Find(const char* name) const { return Find<QWidget>(name); }
  template <class Widget>
  Widget* FindInBarcodeWindow(const char* name) {
    return barcodeWindow_.findChild<Widget*>(QString::fromLatin1(name));
  }

  // Types `password` into the value field and presses "Установить связь"; the outcome box is
  // answered without being shown.
  void Connect(const QString& password);

 private:
  TempDir folder_;
  std::unique_ptr<SimulatorProcess> simulator_;
  std::unique_ptr<SerialLine> line_;
  ui::QtEventPump pump_;
  ui::QtDialogs dialogs_;
  Service service_;
  PendingOperations operations_;
  ui::QtBarcodeWindow barcodeWindow_{dialogs_};
  std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace lmk::test
