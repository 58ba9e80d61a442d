#include "program.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include <QApplication>

#include "program_options.h"
#include "qt_translations.h"
#include "system_line.h"
#include "trace_file.h"
#include "trace_recorder.h"
#include "traced_line.h"

namespace lmk::ui {

Program::Program(SerialLine& line, QtDialogs& dialogs, const StartupOptions& options,
                 const std::function<void(ControlEvents&)>& adjust)
    : service_(line, pump_, dialogs), barcodeWindow_(dialogs), goodsEditorWindow_(dialogs) {
  dialogs.TitleFrom(service_.form.applicationTitle);
  dialogs.RedrawFirst(pump_);
  BuildMainWindow(service_, options);

  // The comparison window is needed by the catalogue, which the main window's handlers
  // need: it is made first and handed to the main window once that exists.
  auto configWindow = std::make_unique<QtConfigWindow>();
  catalogue_ = std::make_unique<ProgramCatalogue>(recordEditor_, clock_, *configWindow);
  ControlEvents events = ProgramEvents(*catalogue_, barcodeWindow_);
  if (adjust) adjust(events);
  window_ = std::make_unique<MainWindow>(service_, std::move(events), pump_);
  configWindow->setParent(window_.get(), Qt::Dialog);
  configWindow_ = configWindow.release();
  dialogs.SetParent(window_.get());

  window_->show();
  FormCreate(service_);
  window_->Render();
}

// The main window goes first, with its dialog, while what its handlers use still exists.
Program::~Program() { window_.reset(); }

int RunProgram(int argc, char* argv[]) {
  std::filesystem::path tracePath;
  if (const auto status = AnswerProgramQuestion(argc, argv, stdout, stderr, &tracePath)) {
    return *status;
  }
  // The trace file is made before any window, so a refusal is told on the terminal.
  std::unique_ptr<trace::TraceFile> traceFile;
  if (!tracePath.empty()) {
    std::string reason;
    traceFile = trace::TraceFile::Create(tracePath, reason);
    if (!traceFile) {
      std::fprintf(stderr, "lmk-service: %s\n", reason.c_str());
      return 1;
    }
  }
  QApplication app(argc, argv);
  InstallRussianQtTexts(app);
  const auto systemLine = MakeSystemLine();
  std::optional<trace::TraceRecorder> recorder;
  std::optional<trace::TracedLine> tracedLine;
  if (traceFile) {
    recorder.emplace(*traceFile);
    tracedLine.emplace(*systemLine, *recorder);
  }
  SerialLine& line = tracedLine ? static_cast<SerialLine&>(*tracedLine) : *systemLine;
  QtDialogs dialogs;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) folder = ".";
  Program program(line, dialogs, {.currentFolder = folder});
  if (recorder) program.service().link.SetWaitObserver(&*recorder);
  return QApplication::exec();
}

}  // namespace lmk::ui
