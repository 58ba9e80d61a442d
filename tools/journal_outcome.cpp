/*
 * Turns a reports Outcome into what a terminal shows and an exit status. JournalMessageText finds
 * the file named in a message by its lead text and appends FileProblem's reason. FinishJournalWork
 * prints that message, then the code's text, and on success only the written path on stdout.
 */
#include "journal_outcome.h"

#include <cstdio>
#include <optional>

#include "cp1251.h"
#include "file_problem.h"
#include "report_texts.h"
#include "result_messages.h"
#include "terminal_progress.h"
#include "terminal_text.h"

namespace lmk::tools {

namespace {

// The file a message of the reports names: `lead` + name + ")".
std::optional<std::filesystem::path> FileNamed(const std::string& message, std::string_view lead) {
  if (!message.starts_with(lead) || !message.ends_with(')')) return std::nullopt;
  // With a 10-byte lead and a 16-byte message, the name is the 5 bytes before ')', turned from
  // Windows-1251 into UTF-8 before it becomes a path.
  return std::filesystem::path(Cp1251ToUtf8(message.substr(lead.size(), message.size() - lead.size() - 1)));
}

}  // namespace

std::string JournalMessageText(const std::string& message) {
  if (const auto journal = FileNamed(message, kWrongNameText)) {
    return "Неверное имя файла ЭЖ (" + journal->string() + "): нужно расширение из трёх символов, например .lmk";
  }
  std::optional<std::string> problem;
  if (const auto file = FileNamed(message, kCannotOpenText)) {
    problem = FileProblem(*file, FileUse::Read);
  } else if (const auto created = FileNamed(message, kCannotCreateText)) {
    problem = FileProblem(*created, FileUse::Write);
  } else if (const auto summary = FileNamed(message, kSummaryCannotCreateText)) {
    problem = FileProblem(*summary, FileUse::Write);
  }
  // The reason is probed without changing the file and is appended after a colon when there is
  // one.
  return TerminalText(message) + (problem ? ": " + *problem : std::string());
}

int FinishJournalWork(std::string_view program, const Outcome& outcome, const std::filesystem::path& written) {
  if (!outcome.message.empty()) PrintMessage(program, JournalMessageText(outcome.message));
  if (outcome.ok()) {
    EraseProgressBar();
    std::printf("%s\n", written.c_str());
    return 0;
  }
  const auto text = ResultMessage(outcome.code);
  PrintMessage(program,
               (text ? TerminalText(*text) + " " : std::string()) + "(код " + std::to_string(outcome.code) + ")");
  // The exit status is the result code's own number; a code with no text still gets its "(код N)"
  // line.
  return outcome.code;
}

}  // namespace lmk::tools
