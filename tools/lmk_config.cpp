// lmk-config: the configuration copy of the window's group 15 from a shell.
#include <cstdio>
#include <string>
#include <vector>

#include "config_command.h"
#include "exit_status.h"
#include "lmk_help.h"
#include "lmk_version.h"
#include "port_options.h"
#include "standard_streams.h"
#include "stop_signals.h"
#include "tool_arguments.h"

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
         BaudRateList() + "\n\n" + PasswordHelp() + R"(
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

int Run(const std::vector<std::string>& arguments) {
  if (AsksForHelp(arguments)) {
    PrintOut(Help());
    return kExitDone;
  }
  if (arguments.empty()) return UsageError(kProgram, "не указана команда");
  if (arguments[0] == "--version") {
    PrintOut(std::string("lmk-config ") + kVersion + "\n");
    return kExitDone;
  }
  return RunConfigCommand({kProgram, kProgram}, arguments, false);
}

}  // namespace
}  // namespace lmk::tools

int main(int argc, char** argv) {
  lmk::tools::KeepStandardDescriptors();
  lmk::tools::CatchStopSignals();
  const int status = lmk::tools::Run(std::vector<std::string>(argv + 1, argv + argc));
  return lmk::tools::FinishStdout(lmk::tools::kProgram, status, lmk::tools::kExitFileError);
}
