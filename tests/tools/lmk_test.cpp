#include <gtest/gtest.h>

#include <cstdlib>

#include "interrupted_tool.h"
#include "journal_fixtures.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk::test {
namespace {

const std::string kRate = "Модель ФР = 250\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"18.50\"\r\n";
const std::string kIdentity = "ФР 250 \"Учебный ФР-250\", режим 1";

std::string Usage(const std::string& command, const std::string& reason) {
  const std::string program = command.empty() ? "lmk" : "lmk " + command;
  return program + ": " + reason + "\nПодробнее: " + program + " --help\n";
}

// Every way a subcommand of lmk fails: its status, nothing on stdout, exactly what it says.
// Com 1 is a simulator with its factory tables, Com 3 leads nowhere, Com 4 is a plain file.
struct Failure {
  std::string name;
  std::vector<std::string> arguments;  // run in the folder that holds the files below
  int status;
  std::string err;
  bool interrupted = false;  // Ctrl-C before any work
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class LmkFailure : public ::testing::TestWithParam<Failure> {
 protected:
  void SetUp() override {
    WriteFile(folder.path() / "rate.cfg", kRate);
    WriteFile(folder.path() / "00120045.lmk", JournalHeader() + Lines(GoldenRecords()));
    WriteFile(folder.path() / "g.tov", "");
    std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com3");
    WriteFile(folder.path() / "ports" / "com4", "");
    unsetenv("LMK_PASSWORD");
  }

  TempDir folder;
  SimulatorProcess terminal{folder.path(), 1};
};

TEST_P(LmkFailure, ExitsWithItsStatusAndSaysWhy) {
  const Failure& f = GetParam();
  const ToolRun run = f.interrupted ? RunToolInterrupted(LMK_TOOL, f.arguments, folder.path())
                                    : RunTool(LMK_TOOL, f.arguments, folder.path());
  EXPECT_EQ(run.status, f.status);
  EXPECT_EQ(run.out, "");
  std::string err = f.err;
  if (const auto at = err.find("SLAVE"); at != std::string::npos) err.replace(at, 5, terminal.slavePath());
  EXPECT_EQ(run.err, err);
  EXPECT_EQ(ReadFile(folder.path() / "rate.cfg"), kRate);
  EXPECT_FALSE(ReadFile(folder.path() / "00120045.rep")) << "no report written";
}

const std::string kNowhere = "Ошибка инициализации порта: Com 3 (ports/com3 -> nowhere): нет такого устройства";
const std::string kRefused =
    "Не выполнено (недопустимое состояние ФР, ошибка системы данных ЛМК или неверный пароль)";

INSTANTIATE_TEST_SUITE_P(
    Lmk, LmkFailure,
    ::testing::Values(
        Failure{"NoCommand", {}, 64, Usage("", "не указана команда")},
        Failure{"UnknownCommand", {"clone"}, 64, Usage("", "неизвестная команда clone")}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    Identify, LmkFailure,
    ::testing::Values(
        Failure{"PortLeadsNowhere", {"identify", "--port", "3", "--password", "1"}, 6, "lmk: " + kNowhere + "\n"},
        Failure{"PortIsAPlainFile", {"identify", "--port=4", "--password=1"}, 6,
                "lmk: Ошибка инициализации порта: Com 4 (ports/com4): устройство не является последовательным портом\n"},
        Failure{"WrongPassword", {"identify", "--port", "1", "--password", "1"}, 6,
                "lmk: Com 1 (ports/com1 -> SLAVE): " + kRefused + "\n"},
        Failure{"PortAndDevice", {"identify", "--port", "1", "--device", "/dev/null", "--password", "1"}, 64,
                Usage("identify", "--port и --device вместе не указываются")},
        Failure{"NoPlace", {"identify", "--password", "1"}, 64,
                Usage("identify", "нужен --port N (или список портов) либо --device PATH")},
        Failure{"PortTwiceInAList", {"identify", "--port", "1,2-4,3", "--password", "1"}, 64,
                Usage("identify", "--port: порт 3 указан дважды")},
        Failure{"PortPastSixteen", {"identify", "--port", "15-17", "--password", "1"}, 64,
                Usage("identify", "--port: 15-17: нужен номер порта от 1 до 16 или список, например 1,3,5-8")},
        Failure{"RateNotInTheList", {"identify", "--port", "1", "--baud", "14400", "--password", "1"}, 64,
                Usage("identify", "--baud: нужна одна из скоростей 1200 2400 4800 9600 19200 38400 57600 115200 230400")},
        Failure{"NoPasswordNorTerminal", {"identify", "--port", "1"}, 64,
                Usage("identify", "нет пароля ЛМК: укажите --password-file FILE, переменную LMK_PASSWORD или "
                                  "--password P, либо запустите программу на терминале")},
        Failure{"TraceIntoAMissingFolder", {"identify", "--port", "1", "--password", "1", "--trace", "no/t.txt"}, 3,
                "lmk: Файл трассировки не создан: no/t.txt: нет такого файла или папки\n"},
        Failure{"InterruptedByCtrlC", {"identify", "--port", "1", "--password", "1234"}, 5,
                "lmk: Com 1 (ports/com1 -> SLAVE): Операция прервана\n", true}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    Find, LmkFailure,
    ::testing::Values(
        // One port a row: ports are searched side by side, their news come in any order.
        Failure{"NothingOnAPortThatLeadsNowhere", {"find", "--ports", "3"}, 6,
                "lmk: " + kNowhere + " - порт пропущен\nlmk: ЛМК не найден\n"},
        Failure{"NothingOnAPlainFile", {"find", "--ports", "4"}, 6,
                "lmk: Ошибка инициализации порта: Com 4 (ports/com4): устройство не является последовательным портом - "
                "порт пропущен\nlmk: ЛМК не найден\n"},
        Failure{"ARate", {"find", "--baud", "9600"}, 64, Usage("find", "find пробует все скорости: --baud не нужен")},
        Failure{"APort", {"find", "--port", "1"}, 64, Usage("find", "порты поиска задаёт --ports LIST")},
        Failure{"PortsAndDevice", {"find", "--ports", "1", "--device", "/dev/null"}, 64,
                Usage("find", "--ports и --device вместе не указываются")}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    Config, LmkFailure,
    ::testing::Values(
        Failure{"RestoreWithoutYesOrTerminal", {"config", "restore", "rate.cfg", "--port", "1", "--password", "1234"},
                4, "lmk: нет ответа без терминала: чтобы записать, укажите --yes\n"},
        Failure{"RestoreOnSeveralWithoutYes", {"config", "restore", "rate.cfg", "--port", "1,3", "--password", "1234"},
                4, "lmk: restore на нескольких ЛМК не спрашивает: чтобы записать, укажите --yes\n"},
        Failure{"SaveOnSeveral", {"config", "save", "a.cfg", "--port", "1,3", "--password", "1234"}, 64,
                Usage("config", "save пишет один файл: нужен один порт")},
        Failure{"MissingFile", {"config", "compare", "none.cfg", "--port", "1", "--password", "1234"}, 3,
                "lmk: Файл не прочитан: none.cfg: нет такого файла или папки\n"},
        Failure{"PortLeadsNowhere", {"config", "compare", "rate.cfg", "--port", "3", "--password", "1"}, 6,
                "lmk: " + kNowhere + "\n"}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    Journal, LmkFailure,
    ::testing::Values(
        Failure{"NoJournalCommand", {"journal"}, 64, Usage("journal", "не указана команда: unload, find-receipt, clear, convert, summary или check")},
        Failure{"CheckTwoFiles", {"journal", "check", "a.lmk", "b.lmk"}, 64, Usage("journal", "check: нужен один файл ЭЖ")},
        Failure{"CheckAMissingFile", {"journal", "check", "none.lmk"}, 3, "lmk: Файл не прочитан: none.lmk: нет такого файла или папки\n"},
        Failure{"ConvertAMissingFile", {"journal", "convert", "none.lmk"}, 3, "lmk: Не могу открыть файл (none.lmk): нет такого файла или папки\n"
                "lmk: Операция не выполнена (код 7)\n"},
        Failure{"ConvertAPartialJournal", {"journal", "convert", "00120045.lmk", "--output", "x.rep"}, 3,
                "lmk: Операция не выполнена (код 7)\n"}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    Goods, LmkFailure,
    ::testing::Values(
        Failure{"NoGoodsCommand", {"goods"}, 64, Usage("goods", "не указана команда: load, unload, find или clear")},
        Failure{"LoadWithoutAFile", {"goods", "load", "--port", "1", "--password", "1"}, 64,
                Usage("goods", "load: нужен один файл FILE")},
        Failure{"LoadOfAReport", {"goods", "load", "rate.cfg", "--port", "1", "--password", "1"}, 64,
                Usage("goods", "load: нужен файл .tov или .spr")},
        Failure{"RangeBackwards", {"goods", "load", "g.tov", "--range", "5-2", "--port", "1", "--password", "1"}, 64,
                Usage("goods", "--range: нужно N-M, 1 <= N <= M <= 999999")},
        Failure{"FindByBoth", {"goods", "find", "--code", "1", "--number", "1", "--port", "1", "--password", "1"}, 64,
                Usage("goods", "find: нужен --code C или --number N")},
        Failure{"CodeOfNineDigits", {"goods", "find", "--code", "123456789", "--port", "1", "--password", "1"}, 64,
                Usage("goods", "--code: нужно до 8 цифр")},
        Failure{"UnloadOnSeveral", {"goods", "unload", "a.tov", "--port", "1,3", "--password", "1", "--yes"}, 64,
                Usage("goods", "unload пишет один файл: нужен один порт")},
        Failure{"LoadWithoutYesOrTerminal", {"goods", "load", "none.tov", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        Failure{"ClearOnSeveralWithoutYes", {"goods", "clear", "--port", "1,3", "--password", "1234"}, 4,
                "lmk: на нескольких ЛМК вопросы не задаются: чтобы выполнить, укажите --yes\n"},
        Failure{"LoadOfAMissingFile", {"goods", "load", "none.tov", "--port", "1", "--password", "1234", "--yes"}, 3,
                "lmk: Файл не прочитан: none.tov: нет такого файла или папки\n"},
        Failure{"FindNothing", {"goods", "find", "--number", "5", "--port", "1", "--password", "1234"}, 2,
                "lmk: Не выполнено (неверные данные, недопустимое состояние ЛМК или нет запрошенных данных)\n"},
        Failure{"LoadOntoAPortThatFails", {"goods", "load", "g.tov", "--port", "3", "--password", "1", "--yes"}, 6,
                "lmk: " + kNowhere + "\n"}),
    ParamName<Failure>);

INSTANTIATE_TEST_SUITE_P(
    JournalOnTheTerminal, LmkFailure,
    ::testing::Values(
        Failure{"ClearWithoutYesOrTerminal", {"journal", "clear", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        Failure{"UnloadOverAFileWithoutYes",
                {"journal", "unload", "--output", "rate.cfg", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        Failure{"RangeAndReceipt", {"journal", "unload", "--range", "1-2", "--receipt", "3", "--port", "1", "--password", "1"},
                64, Usage("journal", "--range и --receipt вместе не указываются")},
        Failure{"FindWithoutAReceipt", {"journal", "find-receipt", "--port", "1", "--password", "1"}, 64,
                Usage("journal", "find-receipt: нужен номер чека R")},
        Failure{"OutputIntoAMissingFolder",
                {"journal", "unload", "--output", "no/j.lmk", "--port", "1", "--password", "1234"}, 3,
                "lmk: Файл не записан: no/j.lmk: нет папки no\n"}),
    ParamName<Failure>);

}  // namespace
}  // namespace lmk::test
