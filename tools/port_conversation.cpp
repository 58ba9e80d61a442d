/*
 * Answers an operation's messages and questions on the command line. ShowMessage converts each
 * message, keeps it as the last one and notes it after the prefix. Ask says yes at once under
 * --yes, says no with an explanation when no operator may answer, and otherwise reads the
 * operator's answer on stdin; each prompted answer resets declined_ and interrupted_.
 */
#include "port_conversation.h"

#include <unistd.h>

#include <cstdio>

#include "terminal_input.h"
#include "terminal_text.h"

namespace lmk::tools {

namespace {

// Exact words only: "Y" and "д" pass but "Yes", " y" and an empty line are no, the default shown
// as [y/N].
bool IsYes(const std::string& answer) {
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "д" || answer == "Д" ||
         answer == "да";
}

}  // namespace

void PortConversation::ShowMessage(const std::string& text) {
  last_ = TerminalText(text);
  output_.Note(prefix_ + last_);
}

bool PortConversation::Ask(const std::string& text, const std::string&) {
  if (answers_.yes) return true;
  if (!answers_.prompt) {
    output_.Say(prefix_ + TerminalText(text));
    output_.Say(prefix_ + "нет ответа: на вопросы отвечает оператор на терминале (один ЛМК) или --yes");
    declined_ = true;
    return false;
  }
  const TerminalLine answer = output_.Alone([&] {
    return ReadTerminalLine(STDIN_FILENO, true, output_.program() + ": " + prefix_ + TerminalText(text) + " [y/N] ");
  });
  if (answer.end != LineEnd::Line) std::fputs("\n", stderr);  // after the ^C or ^D
  interrupted_ = answer.end == LineEnd::Interrupted;
  const bool yes = answer.end == LineEnd::Line && IsYes(answer.text);
  declined_ = !yes;
  return yes;
}

}  // namespace lmk::tools
