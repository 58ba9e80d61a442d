#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs.h"

namespace lmk::test {

// Dialogs that answer from a script and remember everything shown.
class ScriptedDialogs : public Dialogs {
 public:
  struct Question {
    std::string text;
    std::string title;
  };

  void ShowMessage(const std::string& text) override { messages_.push_back(text); }

  // The next scripted answer, Yes when the script has run out.
  bool Ask(const std::string& text, const std::string& title) override {
    questions_.push_back({text, title});
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  // The next scripted file, cancelled when the script has run out.
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) override {
    fileRequests_.push_back(request);
    if (files_.empty()) return std::nullopt;
    auto file = std::move(files_.front());
    files_.pop_front();
    return file;
  }

  void AnswerNext(bool yes) { answers_.push_back(yes); }
  void ChooseNextFile(std::optional<std::filesystem::path> file) {
    files_.push_back(std::move(file));
  }

  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<Question>& questions() const { return questions_; }
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
  void Clear() {
    messages_.clear();
    questions_.clear();
    fileRequests_.clear();
  }

 private:
  std::vector<std::string> messages_;
  std::vector<Question> questions_;
  std::vector<FileDialogRequest> fileRequests_;
  std::deque<bool> answers_;
  std::deque<std::optional<std::filesystem::path>> files_;
};

}  // namespace lmk::test
