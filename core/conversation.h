#pragma once

#include <string>

namespace lmk {

// What an operation says or asks while it runs: the window's message boxes, the command
// line's terminal. Texts are Windows-1251; "\r" breaks a line in a message box.
class Conversation {
 public:
  virtual ~Conversation() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A Yes/No question with a title; true for Yes.
  virtual bool Ask(const std::string& text, const std::string& title) = 0;
};

}  // namespace lmk
