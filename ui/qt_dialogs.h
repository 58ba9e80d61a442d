#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "dialogs.h"
#include "qt_event_pump.h"

namespace lmk::ui {

// The core's message boxes and file dialog as Qt's, over the window set as their parent.
class QtDialogs : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }
  // Message boxes are titled with the application title of the model, which the core may
  // set before the window first draws it.
  void TitleFrom(const std::string& applicationTitle) { applicationTitle_ = &applicationTitle; }
  // A box opens over the window as the core has left it, not as it was drawn last.
  void RedrawFirst(QtEventPump& pump) { pump_ = &pump; }

  void ShowMessage(const std::string& text) override;
  bool Ask(const std::string& text, const std::string& title) override;
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override;


 protected:
  // Draws the window as the core has left it, before a box opens over it.
  void Redraw() const;

 private:
  QString Title() const;

  QPointer<QWidget> parent_;
  const std::string* applicationTitle_ = nullptr;
  QtEventPump* pump_ = nullptr;
};

}  // namespace lmk::ui
