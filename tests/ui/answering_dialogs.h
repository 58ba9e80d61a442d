#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qt_dialogs.h"

namespace lmk::test {

// The program's Qt boxes, which a test can answer in advance: an answered box is recorded
// but never shown, so no modal loop blocks the test. A box not answered opens as in the
// program.
class AnsweringDialogs : public ui::QtDialogs {
 public:
  // The next message box or question is answered with `yes` (OK for a message box).
  void AnswerNext(bool yes = true) { answers_.push_back(yes); }
  // The next file dialog returns `file` (nullopt: cancelled).
  void AnswerNextFile(std::optional<std::filesystem::path> file) {
    files_.push_back(std::move(file));
  }
  // Every message and question text so far, Windows-1251, in order.
  const std::vector<std::string>& shown() const { return shown_; }
  // Every file dialog asked for, in order.
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }

  void ShowMessage(const std::string& text) override {
    shown_.push_back(text);
    if (answers_.empty()) return QtDialogs::ShowMessage(text);
    Redraw();
    answers_.pop_front();
  }

  bool Ask(const std::string& text, const std::string& title) override {
    shown_.push_back(text);
    if (answers_.empty()) return QtDialogs::Ask(text, title);
    Redraw();
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
  }

  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    fileRequests_.push_back(request);
    if (files_.empty()) return QtDialogs::ChooseFile(request);
    Redraw();
    auto file = std::move(files_.front());
    files_.pop_front();
    return file;
  }

 private:
  std::deque<bool> answers_;
  std::deque<std::optional<std::filesystem::path>> files_;
  std::vector<std::string> shown_;
  std::vector<FileDialogRequest> fileRequests_;
};

}  // namespace lmk::test
