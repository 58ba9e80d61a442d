#pragma once

#include <string>
#include <vector>

#include "config_operations.h"
#include "conversation.h"

namespace lmk::tools {

// The program's boxes on a terminal: messages on stderr in UTF-8, a question answered by
// --yes, by the operator when stdin is a terminal, otherwise No; Ctrl-C at the question is
// an interruption, not a No.
class ConsoleDialogs : public Conversation {
 public:
  ConsoleDialogs(std::string program, bool yes) : program_(std::move(program)), yes_(yes) {}

  void ShowMessage(const std::string& text) override;
  bool Ask(const std::string& text, const std::string& title) override;

  // Whether the operator stopped the program at a question.
  bool Interrupted() const { return interrupted_; }

 private:
  std::string program_;
  bool yes_;
  bool interrupted_ = false;
};

// The differences as lines on stdout: group, caption, the file's and the terminal's value.
class ConsoleDifferenceView : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>& differences) override;
};

}  // namespace lmk::tools
