/*
 * Runs the save, compare and restore of a terminal's settings against a copy file, ending each as
 * a CopyOutcome. Save reads the entries under the session's register model and commits the file
 * text through CopyFileWriter. Compare and restore both go through ReadAndCompare, which loads and
 * parses the file, reads only the entries the file can set, compares, and shows the warnings.
 * Restore then shows the differences, asks unless confirmed, and writes through WriteDifferences.
 * Each ending says its message through session.talk, except a declined restore and the file errors
 * LoadCopy has already said.
 */
#include "config_operations.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "config_compare.h"
#include "config_text.h"
#include "copy_file.h"
#include "cp1251.h"
#include "result_messages.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk {

namespace {

// Done and Differs succeed and Aborted keeps its own code; every other end, Declined and FileError
// included, gives kNotDone.
ResultCode CodeOf(CopyEnd end) {
  switch (end) {
    case CopyEnd::Done:
    case CopyEnd::Differs: return kOk;
    case CopyEnd::Aborted: return kAborted;
    case CopyEnd::Failed:
    case CopyEnd::FileError:
    case CopyEnd::Declined: break;
  }
  return kNotDone;
}

// Marks the code as shown without saying anything, so a path returning Ended directly must already
// have said its message or need none.
CopyOutcome Ended(CopyEnd end, int entries = 0) { return {end, entries, Outcome::Shown(CodeOf(end))}; }

CopyOutcome Say(Session& session, CopyEnd end, const std::string& message, int entries = 0) {
  session.talk.ShowMessage(message);
  return Ended(end, entries);
}

// An entry stopped the work: its message said, its code kept.
CopyOutcome Stop(Session& session, const Outcome& stop, const std::string& more = {},
                 int entries = 0) {
  // kAborted ends Aborted and any other code ends Failed; the entry's own code then replaces
  // CodeOf's kNotDone, so a refusal's code reaches the caller.
  const CopyEnd end = stop.code == kAborted ? CopyEnd::Aborted : CopyEnd::Failed;
  CopyOutcome outcome = Say(session, end, stop.message + more, entries);
  outcome.outcome.code = stop.code;
  return outcome;
}

enum class Operation { Compare, Restore };

// The file's copy, or nullopt after saying why it cannot be used.
std::optional<ConfigCopy> LoadCopy(Session& session, const std::filesystem::path& file) {
  const auto bytes = ReadCopyFile(file);
  if (!bytes) {
    session.talk.ShowMessage(cp1251("Файл не прочитан: ") + ShownFilePath(file));
    return std::nullopt;
  }
  ConfigParse parsed = ParseConfigText(*bytes);
  if (!parsed.copy) {
    const std::string where =
        parsed.line == 0 ? cp1251("Ошибка в файле: ").str()
                         : cp1251("Ошибка в файле, строка ") + std::to_string(parsed.line) + ": ";
    session.talk.ShowMessage(where + parsed.error + cp1251("\rНичего не записано"));
  }
  // On a parse error the copy is nullopt and the message has already been said.
  return std::move(parsed.copy);
}

// A copy saved without its passwords: the terminal's stay out of the comparison.
std::string PasswordsLeftOut(Operation operation) {
  return cp1251("В файле нет группы '") + FindTableGroup(kPasswords)->name + "': " +
         (operation == Operation::Compare ? cp1251("пароли ЛМК не сравниваются").str()
                                          : cp1251("пароли ЛМК остаются как есть").str());
}

void ShowWarnings(Session& session, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  std::string text;
  // The warnings join with "\r" between them and none before the first.
  for (const auto& w : warnings) text += (text.empty() ? "" : "\r") + w;
  session.talk.ShowMessage(text);
}

// Reads the terminal for the file and compares; no comparison after a message when the
// reading stopped or the file cannot be used.
struct Compared {
  CopyOutcome stopped;
  std::optional<ConfigComparison> comparison;
};

Compared ReadAndCompare(Session& session, const std::filesystem::path& file, Operation operation) {
  const auto copy = LoadCopy(session, file);
  // The file error's message was said in LoadCopy, so only the end is returned.
  if (!copy) return {Ended(CopyEnd::FileError), std::nullopt};
  // The same list drives both the terminal read and the comparison, so only entries the file can
  // set are read.
  const auto entries = EntriesToCompare(*copy, session.RegisterModel);
  ConfigCopy terminal;
  const Outcome read = ReadTerminalCopy(session, entries, terminal);
  if (!read.ok()) return {Stop(session, read), std::nullopt};
  ConfigComparison comparison = CompareCopies(*copy, terminal, entries);
  // The missing-passwords note goes in front of every other warning.
  if (FindConfigGroup(*copy, kPasswords) == nullptr) {
    comparison.warnings.insert(comparison.warnings.begin(), PasswordsLeftOut(operation));
  }
  ShowWarnings(session, comparison.warnings);
  // `stopped` stays at its default here and only matters when there is no comparison.
  return {{}, std::move(comparison)};
}

std::string Count(int n) { return std::to_string(n); }

std::string Succeeded() { return *ResultMessage(kOk); }

std::string SkippedLines(int skipped) { return cp1251("Пропущено строк файла: ") + Count(skipped); }

CopyOutcome WriteAll(Session& session, const ConfigComparison& comparison) {
  int written = 0;
  const Outcome stop = WriteDifferences(session, comparison.differences, written);
  // The written count goes on every ending, a stop included, so the message shows how far the
  // writing got.
  const std::string count = cp1251("\rЗаписано настроек: ") + Count(written);
  if (!stop.ok()) return Stop(session, stop, count, written);
  // Skipped file lines make the restore end Failed even when every difference was written.
  if (comparison.skipped > 0) {
    return Say(session, CopyEnd::Failed, SkippedLines(comparison.skipped) + count, written);
  }
  return Say(session, CopyEnd::Done, Succeeded() + count, written);
}

}  // namespace

CopyOutcome SaveConfig(Session& session, const std::filesystem::path& file,
                       const std::string& date, Passwords passwords) {
  // The writer is made before the terminal is read, so a file that cannot be created is known
  // first.
  CopyFileWriter writer(file);
  const std::string notWritten = cp1251("Файл не записан: ") + ShownFilePath(file);
  if (!writer.Ready()) return Say(session, CopyEnd::FileError, notWritten);
  auto entries = AllConfigEntries(session.RegisterModel);
  if (passwords == Passwords::LeftOut) {
    // Group 7 is removed before reading, so the terminal's passwords are never read.
    std::erase_if(entries, [](const ConfigEntry& e) { return e.group == kPasswords; });
  }
  ConfigCopy copy;
  const Outcome read = ReadTerminalCopy(session, entries, copy);
  if (!read.ok()) return Stop(session, read);
  copy.date = date;
  // The text is built only from a complete read; a stopped read has already returned before
  // Commit.
  if (!writer.Commit(ConfigFileText(copy))) return Say(session, CopyEnd::FileError, notWritten);
  int saved = 0;
  // The count is of the values in the copy as read, not of the entries asked for.
  for (const auto& group : copy.groups) saved += static_cast<int>(group.values.size());
  std::string message = Succeeded() + cp1251("\rСохранено настроек: ") + Count(saved);
  if (passwords == Passwords::LeftOut) message += cp1251("\rПароли (группа 7) не сохранены");
  return Say(session, CopyEnd::Done, message, saved);
}

CopyOutcome CompareConfig(Session& session, const std::filesystem::path& file,
                          DifferenceView& view) {
  // Withdrawn first, so a read that stops leaves no earlier differences standing.
  view.WithdrawDifferences();
  const Compared compared = ReadAndCompare(session, file, Operation::Compare);
  if (!compared.comparison) return compared.stopped;
  const auto& differences = compared.comparison->differences;
  // Skipped lines count as differences: two differences and one skipped give "3"; one skipped
  // alone ends Differs with count 1 and nothing shown in the view.
  const int count = static_cast<int>(differences.size()) + compared.comparison->skipped;
  if (count == 0) return Say(session, CopyEnd::Done, cp1251("Настройки ЛМК совпадают с файлом"));
  if (!differences.empty()) view.ShowDifferences(differences);
  return Say(session, CopyEnd::Differs, cp1251("Различий с файлом: ") + Count(count), count);
}

CopyOutcome RestoreConfig(Session& session, const std::filesystem::path& file,
                          DifferenceView& view, bool confirmed) {
  view.WithdrawDifferences();
  const Compared compared = ReadAndCompare(session, file, Operation::Restore);
  if (!compared.comparison) return compared.stopped;
  const auto& differences = compared.comparison->differences;
  const int skipped = compared.comparison->skipped;
  // Only unwritable lines: nothing to write, so it ends Failed without asking.
  if (differences.empty() && skipped > 0) {
    return Say(session, CopyEnd::Failed, SkippedLines(skipped) + cp1251("\rЗаписано настроек: 0"));
  }
  if (differences.empty()) {
    return Say(session, CopyEnd::Done,
               cp1251("Настройки ЛМК совпадают с файлом, записывать нечего"));
  }
  view.ShowDifferences(differences);
  // The question counts only the entries to be written, not the skipped lines.
  const std::string question = cp1251("Записать в ЛМК различающиеся настройки (") +
                               Count(static_cast<int>(differences.size())) + ")?";
  // A No ends Declined with nothing said and nothing written.
  if (!confirmed && !session.talk.Ask(question, texts::kQuestionTitle)) {
    return Ended(CopyEnd::Declined);
  }
  return WriteAll(session, *compared.comparison);
}

std::string CopyDateNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r fills a local tm without the shared buffer of localtime; the format gives 16
  // characters, well inside the 32.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

}  // namespace lmk
