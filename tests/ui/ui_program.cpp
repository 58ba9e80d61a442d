/*
 * Builds the program under test for UI tests: a fresh temporary folder, a simulator process on Com
 * 1 unless the peer is None, a serial line matching the peer, and a ui::Program bound to that line
 * and to the answering dialogs. With a simulator the line is a RecordingLine that keeps a copy of
 * each write, and writes() exposes those copies. Connect drives the window as a user would.
 */
#include "ui_program.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "idle_line.h"
#include "termios_line.h"

namespace lmk::test {

// The real line, remembering everything the program wrote.
class UiProgram::RecordingLine : public TermiosLine {
 public:
  using TermiosLine::TermiosLine;
  // The copy is taken before the write is passed on, so a failed write is still recorded.
  bool Write(std::span<const std::uint8_t> bytes) override {
    writes.emplace_back(bytes.begin(), bytes.end());
    return TermiosLine::Write(bytes);
  }
  std::vector<std::string> writes;
};

namespace {

// The fixed password and name go in front, so given options follow them on the simulator's command
// line.
std::unique_ptr<SimulatorProcess> StartPeer(Peer peer, const std::filesystem::path& folder,
                                            std::vector<std::string> options) {
  if (peer == Peer::None) return nullptr;
  options.insert(options.begin(), {"--password", kPassword, "--name", kRegisterName});
  return std::make_unique<SimulatorProcess>(folder, 1, options);
}

}  // namespace

// folder_ is declared before simulator_, so its path is ready when the simulator starts in the
// initializer.
UiProgram::UiProgram(Peer peer, const std::function<void(ControlEvents&)>& adjust,
                     const std::vector<std::string>& simulatorOptions)
    : simulator_(StartPeer(peer, folder_.path(), simulatorOptions)) {
  if (peer == Peer::None) {
    line_ = std::make_unique<IdleLine>();
  } else {
    auto line = std::make_unique<RecordingLine>(folder_.path());
    // A non-owning pointer kept only for writes(); line_ owns the line.
    recording_ = line.get();
    line_ = std::move(line);
  }
  program_ = std::make_unique<ui::Program>(
      *line_, dialogs_,
      StartupOptions{.currentFolder = folder_.path(),
                     .probeFolder = folder_.path() / "no_probe_folder"},
      adjust);
}

// Members go in reverse declaration order: the program first, then dialogs, line, simulator and
// folder.
UiProgram::~UiProgram() = default;

const std::vector<std::string>& UiProgram::writes() const {
  // With Peer::None there is no recording, and the returned reference stays valid through a static
  // empty vector.
  static const std::vector<std::string> nothing;
  return recording_ != nullptr ? recording_->writes : nothing;
}

void UiProgram::Connect(const QString& password) {
  auto* edit = Find<QLineEdit>("Edit1");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // typed text replaces the old value
  QTest::keyClicks(edit, password);
  // Queued before the click, because the outcome box is raised while the click is handled.
  dialogs_.AnswerNext();
  QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
}

}  // namespace lmk::test
