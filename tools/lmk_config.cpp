// lmk-config: the configuration copy of the window's group 15 from a shell.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "config_operations.h"
#include "console_dialogs.h"
#include "console_progress.h"
#include "exit_status.h"
#include "file_problem.h"
#include "identification.h"
#include "lmk_version.h"
#include "password_source.h"
#include "port_options.h"
#include "real_time_pump.h"
#include "result_messages.h"
#include "session.h"
#include "stop_signals.h"
#include "system_line.h"
#include "terminal_text.h"
#include "tool_arguments.h"
#include "unless_thrown.h"

namespace lmk::tools {
namespace {

constexpr const char* kProgram = "lmk-config";

std::string Help() {
  return R"(Использование:
  lmk-config save FILE --port N --baud B [--password P | --password-file PASSFILE]
                   [--no-passwords]
  lmk-config compare FILE --port N --baud B [--password P | --password-file PASSFILE]
  lmk-config restore FILE --port N --baud B [--password P | --password-file PASSFILE]
                   [--yes]
  lmk-config --help | --version

save      Считывает из ЛМК все настройки групп 1-9 и 13 в FILE. Файл
          доступен только владельцу (режим 0600), и когда заменяет прежний:
          в нём пароли ЛМК (группа 7) открытым текстом. --no-passwords не
          сохраняет группу 7.
compare   Считывает ЛМК и выводит каждую настройку, значение которой
          отличается от FILE. Строка FILE, которую ЛМК не может принять (нет
          такой настройки, в списке нет такого значения), тоже различие.
restore   Сравнивает, выводит различия, спрашивает и записывает только
          различающиеся настройки. --yes записывает без вопроса (нужен, когда
          stdin не терминал). Файл ФР другого семейства восстанавливает
          группы 1-9 и пропускает группу 13; по файлу без группы 7 пароли ЛМК
          остаются как есть.

N - порт 1..16: ports/comN в текущей папке, если есть, иначе встроенное
устройство с этим номером.
B - скорость, одна из: )" +
         BaudRateList() + R"(

Пароль ЛМК (до 8 цифр) берётся первый указанный из:
  --password P          в командной строке (его видят все пользователи
                        в списке процессов)
  --password-file PASSFILE
                        первая строка файла; файл должен быть доступен
                        только владельцу (chmod 600 PASSFILE)
  LMK_PASSWORD          переменная окружения
  запрос "Пароль ЛМК: " без эха, когда stdin - терминал
--password и --password-file вместе не указываются.

FILE - текст UTF-8: заголовок на группу, строка на настройку
`caption = "value"`, значения в двойных кавычках с экранированием \" \\
и \xNN.

Параметр со значением пишется как --port 1 или --port=1; --help в любом
месте строки выводит эту справку. Различия выводятся в stdout, сообщения -
в stderr в UTF-8; когда stderr - терминал, рисуется индикатор хода работы.

Код завершения:
  0   выполнено (сохранено, совпадает, восстановлено)
  1   compare нашёл различия
  2   настройка не считана или не записана, или пропущена строка FILE
  3   файл не прочитан, не записан или не разобран (FILE или файл пароля)
  4   restore не подтверждён; пароль не введён
  5   прервано (Ctrl-C)
  6   нет связи с ЛМК (порт не открывается, нет ответа, неверный пароль)
  64  ошибка в командной строке
)";
}

struct Job {
  std::string command;
  std::filesystem::path file;
  PortOptions line;
  PasswordSource password;
  bool yes = false;
  Passwords passwords = Passwords::Saved;
};

std::optional<Job> ParseJob(const std::vector<std::string>& arguments, std::string& error) {
  const auto parsed =
      ParseToolArguments(arguments, kPortOptionNames, {"--yes", "--no-passwords"}, error);
  if (!parsed) return std::nullopt;
  Job job;
  job.yes = parsed->Flag("--yes");
  const bool noPasswords = parsed->Flag("--no-passwords");
  if (parsed->words.size() != 2) error = "нужны команда и один файл FILE";
  const auto line = error.empty() ? PortOptionsOf(*parsed, error) : std::nullopt;
  const auto password =
      error.empty() ? ChoosePasswordSource(*parsed, std::getenv(kPasswordVariable), isatty(STDIN_FILENO) == 1, error)
                    : std::nullopt;
  if (!error.empty()) return std::nullopt;
  if (job.yes && parsed->words[0] != "restore") error = "--yes - только для restore";
  else if (noPasswords && parsed->words[0] != "save") error = "--no-passwords - только для save";
  if (!error.empty()) return std::nullopt;
  job.command = parsed->words[0];
  job.file = parsed->words[1];
  job.line = *line;
  job.password = *password;
  job.passwords = noPasswords ? Passwords::LeftOut : Passwords::Saved;
  return job;
}

int ExitStatusOf(CopyEnd end) {
  switch (end) {
    case CopyEnd::Done: return kExitDone;
    case CopyEnd::Differs: return kExitDiffers;
    case CopyEnd::Failed: return kExitEntryFailed;
    case CopyEnd::FileError: return kExitFileError;
    case CopyEnd::Declined: return kExitDeclined;
    case CopyEnd::Aborted: return kExitInterrupted;
  }
  return kExitEntryFailed;
}

void Say(const std::string& utf8Text) { PrintMessage(kProgram, utf8Text); }

int Interrupted() {
  Say(TerminalText(*ResultMessage(kAborted)));
  return kExitInterrupted;
}

// The file's own reason, before the terminal is touched: the copy reads or replaces it.
bool FileUsable(const Job& job) {
  const bool save = job.command == "save";
  const auto problem = FileProblem(job.file, save ? FileUse::Replace : FileUse::Read);
  if (problem) Say((save ? "Файл не записан: " : "Файл не прочитан: ") + job.file.string() + ": " + *problem);
  return !problem;
}

// The password from its source, or the exit status that says why there is none.
std::variant<std::string, int> Password(const Job& job) {
  const PasswordTaken taken = TakePassword(job.password);
  switch (taken.end) {
    case PasswordEnd::Taken: return taken.password;
    case PasswordEnd::FileError: Say(taken.message); return kExitFileError;
    case PasswordEnd::Refused: return UsageError(kProgram, taken.message);
    case PasswordEnd::Interrupted: return Interrupted();
    case PasswordEnd::NotTyped: Say(taken.message); return kExitDeclined;
  }
  return kExitDeclined;
}

// The port opened as the window opens it; a failure is said with the device and the reason.
bool Opened(Session& session, const Job& job) {
  if (session.port.OpenPort(job.line.port, job.line.baud) == kPortOpened) return true;
  Say(PortFailureLine(session.port.LastFailure(), job.line.port, job.line.baud));
  return false;
}

// The identification with the password, as "Установить связь" makes it; only a failed
// exchange is said.
bool Connect(Session& session, const Job& job, const std::string& password) {
  if (!Opened(session, job)) return false;
  PortGuard guard(session.port);
  const ResultCode result =
      UnlessThrown([&] { return Identify(session, password).result; }, kInternalError);
  if (IsExchangeFailure(result)) Say(TerminalText(*ResultMessage(result)));
  return result == kOk;
}

CopyOutcome RunOnPort(Session& session, const Job& job) {
  ConsoleDifferenceView view;
  if (job.command == "save") return SaveConfig(session, job.file, CopyDateNow(), job.passwords);
  if (job.command == "compare") return CompareConfig(session, job.file, view);
  return RestoreConfig(session, job.file, view, job.yes);
}

int RunJob(const Job& job) {
  if (!FileUsable(job)) return kExitFileError;
  const auto password = Password(job);
  if (const int* status = std::get_if<int>(&password)) return *status;
  const auto line = MakeSystemLine();
  SteadyPump pump;
  ConsoleDialogs dialogs(kProgram, job.yes);
  ConsoleProgress progress;
  Session session(*line, pump, dialogs, progress);
  progress.RaiseOnStop(session.AbortFlag);
  if (!Connect(session, job, std::get<std::string>(password))) return kExitNoConnection;
  // Each action opens the port anew, as the window's do.
  if (!Opened(session, job)) return kExitNoConnection;
  PortGuard guard(session.port);
  const CopyOutcome outcome = RunOnPort(session, job);
  if (outcome.end == CopyEnd::Declined && dialogs.Interrupted()) return Interrupted();
  return ExitStatusOf(outcome.end);
}

int Run(const std::vector<std::string>& arguments) {
  if (AsksForHelp(arguments)) {
    std::fputs(Help().c_str(), stdout);
    return kExitDone;
  }
  if (arguments.empty()) return UsageError(kProgram, "не указана команда");
  if (arguments[0] == "--version") {
    std::printf("lmk-config %s\n", kVersion);
    return kExitDone;
  }
  const std::string& command = arguments[0];
  if (command != "save" && command != "compare" && command != "restore") {
    return UsageError(kProgram, "неизвестная команда " + command);
  }
  std::string error;
  const auto job = ParseJob(arguments, error);
  if (!job) return UsageError(kProgram, error);
  return RunJob(*job);
}

}  // namespace
}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::CatchStopSignals();
  return lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
}
