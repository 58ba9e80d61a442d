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

namespace lmk {

namespace {

// Puts back what the copy changed of the chosen entry and its editors.
class SelectionKeeper {
 public:
  explicit SelectionKeeper(Service& service)
      : service_(service),
        state_(service.state),
        edit_(service.form.Edit1),
        list_(service.form.nastr) {}
  ~SelectionKeeper() {
    auto& state = service_.state;
    state.TableGroup = state_.TableGroup;
    state.EntryIndex = state_.EntryIndex;
    state.SettingNumber = state_.SettingNumber;
    state.FieldNumber = state_.FieldNumber;
    state.ValueText = state_.ValueText;
    state.BarcodePrefix1 = state_.BarcodePrefix1;
    state.BarcodePrefix2 = state_.BarcodePrefix2;
    service_.form.Edit1 = edit_;
    service_.form.nastr = list_;
  }
  SelectionKeeper(const SelectionKeeper&) = delete;
  SelectionKeeper& operator=(const SelectionKeeper&) = delete;

 private:
  Service& service_;
  ServiceState state_;
  Control edit_;
  Control list_;
};

std::string FileName(const std::filesystem::path& file) {
  const std::string utf8 = file.string();
  return Utf8ToCp1251(utf8).value_or(utf8);
}

CopyOutcome Say(Service& service, CopyEnd end, const std::string& message, int entries = 0) {
  service.dialogs.ShowMessage(message);
  return {end, entries};
}

std::string StopMessage(const std::string& lead, const CopyStop& stop) {
  std::string message = lead + stop.caption;
  if (const auto text = ResultMessage(stop.code)) message += "\r" + *text;
  return message;
}

CopyOutcome ReadFailure(Service& service, const CopyStop& stop) {
  const CopyEnd end = stop.code == kAborted ? CopyEnd::Aborted : CopyEnd::Failed;
  return Say(service, end, StopMessage(cp1251("Не считано: "), stop));
}

enum class Operation { Compare, Restore };

// The file's copy, or nullopt after saying why it cannot be used.
std::optional<ConfigCopy> LoadCopy(Service& service, const std::filesystem::path& file) {
  const auto bytes = ReadCopyFile(file);
  if (!bytes) {
    service.dialogs.ShowMessage(cp1251("Файл не прочитан: ") + FileName(file));
    return std::nullopt;
  }
  ConfigParse parsed = ParseConfigText(*bytes);
  if (!parsed.copy) {
    const std::string where =
        parsed.line == 0 ? cp1251("Ошибка в файле: ").str()
                         : cp1251("Ошибка в файле, строка ") + std::to_string(parsed.line) + ": ";
    service.dialogs.ShowMessage(where + parsed.error + cp1251("\rНичего не записано"));
  }
  return std::move(parsed.copy);
}

// A copy saved without its passwords: the terminal's stay out of the comparison.
std::string PasswordsLeftOut(Operation operation) {
  return cp1251("В файле нет группы '") + FindTableGroup(kPasswords)->name + "': " +
         (operation == Operation::Compare ? cp1251("пароли ЛМК не сравниваются").str()
                                          : cp1251("пароли ЛМК остаются как есть").str());
}

void ShowWarnings(Service& service, const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  std::string text;
  for (const auto& w : warnings) text += (text.empty() ? "" : "\r") + w;
  service.dialogs.ShowMessage(text);
}

// Reads the terminal for the file and compares; nullopt after a message when the reading
// stopped or the file cannot be used.
struct Compared {
  CopyOutcome stopped;
  std::optional<ConfigComparison> comparison;
};

Compared ReadAndCompare(Service& service, const std::filesystem::path& file,
                        CopyProgress& progress, Operation operation) {
  const auto copy = LoadCopy(service, file);
  if (!copy) return {{CopyEnd::FileError, 0}, std::nullopt};
  const auto entries = EntriesToCompare(*copy, service.session.RegisterModel);
  ConfigCopy terminal;
  const CopyStop stop = ReadTerminalCopy(service, entries, progress, terminal);
  if (stop.code != kOk) return {ReadFailure(service, stop), std::nullopt};
  ConfigComparison comparison = CompareCopies(*copy, terminal, entries);
  if (FindConfigGroup(*copy, kPasswords) == nullptr) {
    comparison.warnings.insert(comparison.warnings.begin(), PasswordsLeftOut(operation));
  }
  ShowWarnings(service, comparison.warnings);
  return {{}, std::move(comparison)};
}

std::string Count(int n) { return std::to_string(n); }

std::string SkippedLines(int skipped) { return cp1251("Пропущено строк файла: ") + Count(skipped); }

CopyOutcome WriteAll(Service& service, const ConfigComparison& comparison,
                     CopyProgress& progress) {
  int written = 0;
  const CopyStop stop = WriteDifferences(service, comparison.differences, progress, written);
  const std::string count = cp1251("\rЗаписано настроек: ") + Count(written);
  if (stop.code == kOk && comparison.skipped > 0) {
    return Say(service, CopyEnd::Failed, SkippedLines(comparison.skipped) + count, written);
  }
  if (stop.code == kOk) {
    return Say(service, CopyEnd::Done, cp1251("Успешно выполнено") + count, written);
  }
  const CopyEnd end = stop.code == kAborted ? CopyEnd::Aborted : CopyEnd::Failed;
  return Say(service, end, StopMessage(cp1251("Не записано: "), stop) + count, written);
}

}  // namespace

CopyOutcome SaveConfig(Service& service, const std::filesystem::path& file, const std::string& date,
                       CopyProgress& progress, Passwords passwords) {
  SelectionKeeper keeper(service);
  CopyFileWriter writer(file);
  const std::string notWritten = cp1251("Файл не записан: ") + FileName(file);
  if (!writer.Ready()) return Say(service, CopyEnd::FileError, notWritten);
  auto entries = AllConfigEntries(service.session.RegisterModel);
  if (passwords == Passwords::LeftOut) {
    std::erase_if(entries, [](const ConfigEntry& e) { return e.group == kPasswords; });
  }
  ConfigCopy copy;
  const CopyStop stop = ReadTerminalCopy(service, entries, progress, copy);
  if (stop.code != kOk) return ReadFailure(service, stop);
  copy.date = date;
  if (!writer.Commit(ConfigFileText(copy))) return Say(service, CopyEnd::FileError, notWritten);
  int saved = 0;
  for (const auto& group : copy.groups) saved += static_cast<int>(group.values.size());
  std::string message = cp1251("Успешно выполнено\rСохранено настроек: ") + Count(saved);
  if (passwords == Passwords::LeftOut) message += cp1251("\rПароли (группа 7) не сохранены");
  return Say(service, CopyEnd::Done, message, saved);
}

CopyOutcome CompareConfig(Service& service, const std::filesystem::path& file,
                          CopyProgress& progress, DifferenceView& view) {
  SelectionKeeper keeper(service);
  const Compared compared = ReadAndCompare(service, file, progress, Operation::Compare);
  if (!compared.comparison) return compared.stopped;
  const auto& differences = compared.comparison->differences;
  const int count = static_cast<int>(differences.size()) + compared.comparison->skipped;
  if (count == 0) return Say(service, CopyEnd::Done, cp1251("Настройки ЛМК совпадают с файлом"));
  if (!differences.empty()) view.ShowDifferences(differences);
  return Say(service, CopyEnd::Differs, cp1251("Различий с файлом: ") + Count(count), count);
}

CopyOutcome RestoreConfig(Service& service, const std::filesystem::path& file,
                          CopyProgress& progress, DifferenceView& view, bool confirmed) {
  SelectionKeeper keeper(service);
  const Compared compared = ReadAndCompare(service, file, progress, Operation::Restore);
  if (!compared.comparison) return compared.stopped;
  const auto& differences = compared.comparison->differences;
  const int skipped = compared.comparison->skipped;
  if (differences.empty() && skipped > 0) {
    return Say(service, CopyEnd::Failed, SkippedLines(skipped) + cp1251("\rЗаписано настроек: 0"));
  }
  if (differences.empty()) {
    return Say(service, CopyEnd::Done,
               cp1251("Настройки ЛМК совпадают с файлом, записывать нечего"));
  }
  view.ShowDifferences(differences);
  const std::string question = cp1251("Записать в ЛМК различающиеся настройки (") +
                               Count(static_cast<int>(differences.size())) + ")?";
  if (!confirmed && !service.dialogs.Ask(question, cp1251("Запрос выполнения"))) {
    return {CopyEnd::Declined, 0};
  }
  return WriteAll(service, *compared.comparison, progress);
}

std::string CopyDateNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

}  // namespace lmk
