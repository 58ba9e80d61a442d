#pragma once

#include <string>

#include "conversation.h"
#include "tool_output.h"

namespace lmk::tools {

// Who answers the questions an operation asks.
struct Answers {
  bool yes = false;     // --yes: every question is answered yes
  bool prompt = false;  // the operator at the terminal on stdin, when only one terminal is served
};

// What an operation on one terminal says and asks, on the command line: its messages on
// stderr, after the terminal's name when several are served; its questions answered by
// --yes, by the operator, or else no (said, with the way to answer them).
class PortConversation : public Conversation {
 public:
  PortConversation(ToolOutput& output, std::string prefix, Answers answers)
      : output_(output), prefix_(std::move(prefix)), answers_(answers) {}

  void ShowMessage(const std::string& text) override;
  bool Ask(const std::string& text, const std::string& title) override;

  // The last message shown, UTF-8; empty when none.
  const std::string& lastMessage() const { return last_; }
  // Whether a question went unanswered for want of --yes, or the operator stopped the
  // program at one.
  bool declined() const { return declined_; }
  bool interrupted() const { return interrupted_; }

 private:
  ToolOutput& output_;
  std::string prefix_;
  Answers answers_;
  std::string last_;
  bool declined_ = false;
  bool interrupted_ = false;
};

}  // namespace lmk::tools
