#include "console_dialogs.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "cp1251.h"
#include "table_groups.h"
#include "value_escape.h"

namespace lmk::tools {

namespace {

// The boxes break lines with CR.
std::string Lines(const std::string& cp1251Text) {
  std::string text = Cp1251ToUtf8(cp1251Text);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

}  // namespace

void ConsoleDialogs::ShowMessage(const std::string& text) {
  if (hold_) {
    held_.push_back(text);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", program_.c_str(), Lines(text).c_str());
}

bool ConsoleDialogs::Ask(const std::string& text, const std::string&) {
  if (yes_) return true;
  if (isatty(STDIN_FILENO) != 1) {
    ShowMessage(text);
    std::fprintf(stderr, "%s: no answer without a terminal; give --yes to write\n",
                 program_.c_str());
    return false;
  }
  std::fprintf(stderr, "%s: %s [y/N] ", program_.c_str(), Lines(text).c_str());
  std::string answer;
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes" || answer == Cp1251ToUtf8(cp1251("д"));
}

void ConsoleDialogs::Release() {
  hold_ = false;
  for (const auto& text : held_) ShowMessage(text);
  held_.clear();
}

void ConsoleDifferenceView::ShowDifferences(const std::vector<ConfigDifference>& differences) {
  for (const auto& d : differences) {
    const TableGroupRow* row = FindTableGroup(d.entry.group);
    std::printf("[%s] %s: file %s, terminal %s\n", Cp1251ToUtf8(row->name).c_str(),
                Cp1251ToUtf8(d.entry.caption).c_str(), QuotedValue(d.inFile).c_str(),
                QuotedValue(d.inTerminal).c_str());
  }
  std::fflush(stdout);
}

}  // namespace lmk::tools
