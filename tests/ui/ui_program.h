#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "answering_dialogs.h"
#include "control_events.h"
#include "program.h"
#include "serial_line.h"
#include "service.h"
#include "simulator_process.h"
#include "temp_dir.h"

namespace lmk::test {

// What the simulator is started with, and so what connects to it.
inline constexpr const char* kPassword = "1234";
inline constexpr const char* kRegisterName = "Учебный ФР-250";

// What answers on the ports of a UiProgram.
enum class Peer {
  Simulator,  // Com 1 is the simulator process on a pseudo-terminal
  None,       // every port opens and stays silent: for tests that exchange no frame
};

// The program as main() puts it together (ui::Program), with the window shown, in a fresh
// working folder, its boxes answerable in advance.
class UiProgram {
 public:
  // `adjust` may change the handler table before the window binds it.
  explicit UiProgram(const std::function<void(ControlEvents&)>& adjust = {})
      : UiProgram(Peer::Simulator, adjust) {}
  explicit UiProgram(Peer peer, const std::function<void(ControlEvents&)>& adjust = {},
                     const std::vector<std::string>& simulatorOptions = {});
  ~UiProgram();

  Service& service() { return program_->service(); }
  AnsweringDialogs& dialogs() { return dialogs_; }
  ui::MainWindow& window() { return program_->window(); }
  ui::QtBarcodeWindow& barcodeWindow() { return program_->barcodeWindow(); }
  ui::QtGoodsEditorWindow& goodsEditorWindow() { return program_->goodsEditorWindow(); }
  const std::filesystem::path& folder() const { return folder_.path(); }
  // What the program wrote to the line, one piece (a frame) per write.
  const std::vector<std::string>& writes() const;
  // Ends the simulator; returns its wait status.
  int StopSimulator() { return simulator_->Stop(); }

  template <class Widget>
  Widget* Find(const char* name) const {
    return program_->window().findChild<Widget*>(QString::fromLatin1(name));
  }
  QWidget* Find(const char* name) const { return Find<QWidget>(name); }
  template <class Widget>
  Widget* FindInBarcodeWindow(const char* name) {
    return program_->barcodeWindow().findChild<Widget*>(QString::fromLatin1(name));
  }

  // Types `password` into the value field and presses "Установить связь"; the outcome box is
  // answered without being shown.
  void Connect(const QString& password);

 private:
  class RecordingLine;

  TempDir folder_;
  std::unique_ptr<SimulatorProcess> simulator_;
  std::unique_ptr<SerialLine> line_;
  RecordingLine* recording_ = nullptr;
  AnsweringDialogs dialogs_;
  std::unique_ptr<ui::Program> program_;
};

}  // namespace lmk::test
