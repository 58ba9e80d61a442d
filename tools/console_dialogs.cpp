/*
 * Command-line forms of the program's dialogs and difference view. Messages go to stderr unless
 * held, questions are answered by --yes or by a line read from a terminal, and differences are
 * printed to stdout as one block.
 */
#include "console_dialogs.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "cp1251.h"
#include "standard_streams.h"
#include "table_groups.h"
#include "terminal_input.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "value_escape.h"

namespace lmk::tools {

namespace {

// Only exact matches count, so "Yes" or "YES" is a No.
bool IsYes(const std::string& answer) {
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "д" || answer == "Д" ||
         answer == "да";
}

}  // namespace

void ConsoleDialogs::ShowMessage(const std::string& text) {
  if (hold_) {
    held_.push_back(text);
    return;
  }
  PrintMessage(program_, TerminalText(text));
}

bool ConsoleDialogs::Ask(const std::string& text, const std::string&) {
  if (yes_) return true;
  if (isatty(STDIN_FILENO) != 1) {
    ShowMessage(text);
    PrintMessage(program_, "нет ответа без терминала: чтобы записать, укажите --yes");
    declined_ = true;
    return false;
  }
  const TerminalLine answer =
      ReadTerminalLine(STDIN_FILENO, true, program_ + ": " + TerminalText(text) + " [y/N] ");
  if (answer.end != LineEnd::Line) std::fputs("\n", stderr);  // after the ^C or ^D
  // Overwritten at each question, so it reflects the latest one. declined_ below stays set once
  // any question was not answered yes.
  interrupted_ = answer.end == LineEnd::Interrupted;
  const bool yes = answer.end == LineEnd::Line && IsYes(answer.text);
  declined_ = declined_ || !yes;
  return yes;
}

void ConsoleDialogs::Release() {
  // Cleared first, so ShowMessage prints the kept messages instead of queueing them again.
  hold_ = false;
  for (const auto& text : held_) ShowMessage(text);
  held_.clear();
}

void ConsoleDifferenceView::ShowDifferences(const std::vector<ConfigDifference>& differences) {
  // In one write: several terminals may show theirs at once.
  std::string text;
  for (const auto& d : differences) {
    const TableGroupRow* row = FindTableGroup(d.entry.group);
    text += prefix_ + "[" + Cp1251ToUtf8(row->name) + "] " + Cp1251ToUtf8(d.entry.caption) + ": file " +
            QuotedValue(d.inFile) + ", terminal " + QuotedValue(d.inTerminal) + "\n";
  }
  // The bar is erased first so the difference lines do not land on top of it.
  EraseProgressBar();
  PrintOut(text);
}

}  // namespace lmk::tools
