#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "control_events.h"
#include "qt_event_pump.h"
#include "service.h"
#include "window_layout.h"

class QComboBox;

namespace lmk::ui {

// The main window: draws `service.form` and hands the user's actions to the core. It draws
// on every round of `pump` too, so a handler's changes show while it waits, and while the
// core is busy with an operation every control but "Прервать" is drawn disabled.
class MainWindow : public QWidget {
 public:
  MainWindow(Service& service, ControlEvents events, QtEventPump& pump);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Copies the model to the widgets; nothing it changes is reported back to the core. The
  // window itself hides while the core has another window open.
  void Render();
  // Replaces the box that shows an exception escaping a handler.
  void OnError(std::function<void(const QString&)> report) { reportError_ = std::move(report); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Drawn {
    const ControlPlace* place;
    QWidget* widget;
    std::string caption;
    std::vector<std::string> items;
    bool first = true;
  };

  QWidget* Create(const ControlPlace& place);
  void Draw(Drawn& drawn, const Control& control);
  void GiveIcon(const Drawn& drawn);
  void ShowPortDevices(QComboBox& list);
  void AlignRuler();
  void Run(const std::function<void()>& handler);

  Service& service_;
  ControlEvents events_;
  QtEventPump& pump_;
  std::vector<Drawn> drawn_;
  std::string caption_;
  std::string applicationTitle_;
  // Shown or hidden only when the model changes it, so main() decides when it first shows.
  bool windowVisible_ = true;
  std::function<void(const QString&)> reportError_;
};

}  // namespace lmk::ui
