#include "ui_program.h"

#include <filesystem>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "handlers.h"
#include "idle_line.h"
#include "termios_line.h"

namespace lmk::test {

namespace {

std::unique_ptr<SimulatorProcess> StartPeer(Peer peer, const std::filesystem::path& folder) {
  if (peer == Peer::None) return nullptr;
  return std::make_unique<SimulatorProcess>(
      folder, 1, std::vector<std::string>{"--password", kPassword, "--name", kRegisterName});
}

std::unique_ptr<SerialLine> LineFor(Peer peer, const std::filesystem::path& folder) {
  if (peer == Peer::None) return std::make_unique<IdleLine>();
  return std::make_unique<TermiosLine>(folder);
}

}  // namespace

UiProgram::UiProgram(Peer peer, const std::function<void(ui::Bindings&)>& adjust)
    : simulator_(StartPeer(peer, folder_.path())),
      line_(LineFor(peer, folder_.path())),
      service_(*line_, pump_, dialogs_) {
  dialogs_.TitleFrom(service_.form.applicationTitle);
  dialogs_.RedrawFirst(pump_);
  BuildMainWindow(service_, {.currentFolder = folder_.path(),
                             .probeFolder = folder_.path() / "no_probe_folder"});
  ui::Bindings bindings = ui::ProgramBindings(operations_, barcodeWindow_);
  if (adjust) adjust(bindings);
  window_ = std::make_unique<ui::MainWindow>(service_, std::move(bindings), pump_);
  dialogs_.SetParent(window_.get());
  window_->show();
  FormCreate(service_);
  window_->Render();
}

void UiProgram::Connect(const QString& password) {
  auto* edit = Find<QLineEdit>("Edit1");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // typed text replaces the old value
  QTest::keyClicks(edit, password);
  dialogs_.AnswerNext();
  QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
}

}  // namespace lmk::test
