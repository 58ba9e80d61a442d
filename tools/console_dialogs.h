#pragma once

#include <string>
#include <vector>

#include "config_operations.h"
#include "dialogs.h"
#include "real_time_pump.h"

namespace lmk::tools {

// The program's boxes on a terminal: messages on stderr in UTF-8, a question answered by
// --yes, by the operator when stdin is a terminal, otherwise No; Ctrl-C at the question is
// an interruption, not a No. While held, messages are kept instead of printed.
class ConsoleDialogs : public Dialogs {
 public:
  ConsoleDialogs(std::string program, bool yes) : program_(std::move(program)), yes_(yes) {}

  void ShowMessage(const std::string& text) override;
  bool Ask(const std::string& text, const std::string& title) override;
  // The file named on the command line, if any: what the window's file box would give.
  std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest&) override { return chosen_; }
  void SetChosenFile(std::filesystem::path file) { chosen_ = std::move(file); }

  void Hold(bool hold) { hold_ = hold; }
  // Prints what was kept while held, and forgets it.
  void Release();
  void Forget() { held_.clear(); }
  // Whether the operator stopped the program at a question.
  bool Interrupted() const { return interrupted_; }
  // Whether a question was answered no (or could not be asked).
  bool Declined() const { return declined_; }

 private:
  std::string program_;
  bool yes_;
  bool hold_ = false;
  bool interrupted_ = false;
  bool declined_ = false;
  std::vector<std::string> held_;
  std::optional<std::filesystem::path> chosen_;
};

// The differences as lines on stdout: group, caption, the file's and the terminal's value.
class ConsoleDifferenceView : public DifferenceView {
 public:
  // `prefix` before each line: the terminal's name when several are compared.
  explicit ConsoleDifferenceView(std::string prefix = {}) : prefix_(std::move(prefix)) {}
  void ShowDifferences(const std::vector<ConfigDifference>& differences) override;

 private:
  std::string prefix_;
};

// Real time without a window: a pause sleeps instead of holding a core.
using SteadyEventPump = SteadyPump;

}  // namespace lmk::tools
