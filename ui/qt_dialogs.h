#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "dialogs.h"
#include "qt_event_pump.h"

namespace lmk::ui {

// The core's message boxes as Qt boxes. A test can answer the next boxes in advance; an
// answered box is recorded but never shown, so no modal loop blocks the test.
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

  // The next message box or question is answered with `yes` (OK for a message box).
  void AnswerNext(bool yes = true) { answers_.push_back(yes); }
  // The next file dialog returns `file` (nullopt: cancelled).
  void AnswerNextFile(std::optional<std::filesystem::path> file) {
    files_.push_back(std::move(file));
  }
  // Every message and question text so far, Windows-1251, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  QString Title() const;
  void Redraw() const;

  QPointer<QWidget> parent_;
  const std::string* applicationTitle_ = nullptr;
  QtEventPump* pump_ = nullptr;
  std::deque<bool> answers_;
  std::deque<std::optional<std::filesystem::path>> files_;
  std::vector<std::string> shown_;
};

}  // namespace lmk::ui
