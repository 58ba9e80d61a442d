// lmk config: the settings copy of lmk-config, on one terminal or several at once.
#include "config_command.h"
#include "lmk_help.h"
#include "lmk_subcommand.h"

namespace lmk::tools {
namespace config_command {
namespace {

constexpr const char* kSynopsis =
    "lmk config save FILE --port N [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--no-passwords]\n"
    "lmk config compare FILE [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet]\n"
    "lmk config restore FILE [--port LIST | --device PATH] [--baud B] [--password P | --password-file PASSFILE]\n"
    "           [--trace FILE] [--json] [--quiet] [--yes]\n";

std::string Help() {
  return "Использование:\n" + Indented(kSynopsis) + R"(
save      Считывает из ЛМК все настройки групп 1-9 и 13 в FILE (режим 0600:
          в нём пароли ЛМК открытым текстом). --no-passwords не сохраняет
          группу 7. Один порт.
compare   Считывает ЛМК и выводит в stdout каждую настройку, значение
          которой отличается от FILE.
restore   Сравнивает, выводит различия и записывает только различающиеся
          настройки после вопроса; --yes записывает без вопроса. Без --yes
          и без терминала (или на нескольких ЛМК) ничего не делает: код 4.

То же, что lmk-config. Со списком портов каждый ЛМК обслуживается
одновременно со всеми: его различия и сообщения - после имени его порта, в
конце - итог; код 0 - только когда выполнено на всех. С --json различия
не выводятся строками: их число - в объекте JSON ЛМК ("differences",
"written", "saved").

FILE - текст UTF-8: заголовок на группу, строка на настройку
`caption = "value"`, значения в двойных кавычках с экранированием \" \\
и \xNN.

)" + LineOptionsHelp() + "\n" + PasswordHelp() + "\n" + OutputOptionsHelp() + "\n" + ArgumentsHelp() + "\n" +
         ExitStatusHelp();
}

int Run(const std::vector<std::string>& arguments) {
  return RunConfigCommand({UsageName(kConfigSubcommand), kLmk}, arguments, true);
}

}  // namespace
}  // namespace config_command

const Subcommand kConfigSubcommand{"config", config_command::kSynopsis,
                                   "сохраняет, сравнивает и восстанавливает настройки ЛМК",
                                   config_command::Help, config_command::Run};

}  // namespace lmk::tools
