/*
 * Checks every way lmk-config ends short of success, one parameterised case per exit status and
 * reason, against a simulator on Com 1 and files written into a fresh folder. Each case runs the
 * tool once, normally or with a Ctrl-C already pending, and compares status, stdout and stderr
 * exactly. Afterwards rate.cfg must be unchanged, no a.cfg may exist and no dot-named temporary
 * file may remain. A separate test checks --help and -h, the rate list the help names, and that
 * each rate in it gets past argument checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "baud_rates.h"
#include "interrupted_tool.h"
#include "journal_fixtures.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"
#include "tool_texts.h"

namespace lmk::test {
namespace {

// Copies of group 6 alone, so that a run reads a handful of entries.
const std::string kRefusedRate = "Модель ФР = 250\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"x\"\r\n";
// Names tax rate 9, which the terminal does not have, so compare counts it as a difference and
// restore skips it.
const std::string kNoSuchRate = "Модель ФР = 250\r\n[6.Ставки налогов]\r\n9.Ставка налога 9 = \"1.00\"\r\n";
// The same in Windows-1251: "Модель ФР" in its bytes.
const std::string kCp1251Rate = "\xCC\xEE\xE4\xE5\xEB\xFC \xD4\xD0 = 250\r\n";

// The one difference rate.cfg has with the factory tables, as printed on stdout.
const std::string kDifference = "[6.Ставки налогов] 1.Ставка налога 1: file \"18.50\", terminal \"20.00\"\n";
// Printed because these files have no passwords group: compare leaves passwords out, and restore
// leaves them as they are.
const std::string kNotCompared = "lmk-config: В файле нет группы '7.Пароли операторов': пароли ЛМК не сравниваются";
const std::string kLeftAsTheyAre = "lmk-config: В файле нет группы '7.Пароли операторов': пароли ЛМК остаются как есть";
const std::string kSkipped = "6.Ставки налогов: 9.Ставка налога 9 - нет в этом ЛМК, пропущено\n";

// Every way lmk-config ends but success: its status, what it prints on stdout (the
// differences, if any) and exactly what it says on stderr. The terminal is a simulator on
// Com 1 with its factory tables; Com 3 leads nowhere, Com 4 is a plain file.
struct ConfigFailure {
  std::string name;
  std::vector<std::string> arguments;  // run in the folder that holds the files below
  int status;
  std::string out;
  std::string err;
  bool interrupted = false;  // Ctrl-C before any work
};

void PrintTo(const ConfigFailure& f, std::ostream* os) { *os << f.name; }

// Appends port, 9600 and password 1234 to the command words, then the extra options, so the error
// a case targets is the only thing wrong with its arguments.
std::vector<std::string> OnCom(int port, std::vector<std::string> words, std::vector<std::string> more = {}) {
  const std::vector<std::string> line = {"--port", std::to_string(port), "--baud", "9600", "--password", "1234"};
  words.insert(words.end(), line.begin(), line.end());
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// A usage error is the reason, then the pointer to --help, with status 64.
std::string ConfigUsage(const std::string& reason) { return "lmk-config: " + reason + "\nПодробнее: lmk-config --help\n"; }

class LmkConfigFailure : public ::testing::TestWithParam<ConfigFailure> {
 protected:
  void SetUp() override {
    WriteFile(folder.path() / "rate.cfg", kRateFile);
    WriteFile(folder.path() / "refused.cfg", kRefusedRate);
    WriteFile(folder.path() / "nosuch.cfg", kNoSuchRate);
    WriteFile(folder.path() / "cp1251.cfg", kCp1251Rate);
    // A folder with a config file's name, for the cases that must refuse to read or save over a
    // folder.
    std::filesystem::create_directory(folder.path() / "folder.cfg");
    // The target is relative and missing, so opening Com 3 fails while the message still shows
    // where the link points.
    std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com3");
    WriteFile(folder.path() / "ports" / "com4", "");
    // Cleared so a password from the outer environment cannot turn NoPasswordNorTerminal into a
    // run.
    unsetenv("LMK_PASSWORD");
  }

  TempDir folder;
  // A member, so it is constructed before SetUp writes the files.
  SimulatorProcess terminal{folder.path(), 1};
};

TEST_P(LmkConfigFailure, ExitsWithItsStatusAndSaysWhy) {
  const ConfigFailure& f = GetParam();
  // Interrupted cases have SIGINT pending before the tool starts, so the Ctrl-C lands before any
  // work rather than at some moment of the run.
  const ToolRun run = f.interrupted ? RunToolInterrupted(LMK_CONFIG_TOOL, f.arguments, folder.path())
                                    : RunTool(LMK_CONFIG_TOOL, f.arguments, folder.path());
  EXPECT_EQ(run.status, f.status);
  EXPECT_EQ(run.out, f.out);
  EXPECT_EQ(run.err, f.err);
  // No failure may change the source file, not even a restore that wrote nothing.
  EXPECT_EQ(ReadFile(folder.path() / "rate.cfg"), kRateFile);
  // Save cases target a.cfg; a failed save must not leave a partial one.
  EXPECT_FALSE(ReadFile(folder.path() / "a.cfg")) << "no copy saved, not even in part";
  // Dot-named entries count as temporaries; any left behind fails the case.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "temporary file left: " << entry.path();
  }
}

// Status 1 is a compare that found differences, and 2 a restore that refused or skipped a line. 3
// is a file that cannot be read or written, 4 a restore question with no answer, and 5 an
// interruption. 6 is a port or terminal refusal, and 64 any usage error. WrongPassword passes "1"
// where OnCom gives 1234, and that alone turns the run into 6.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LmkConfigFailure,
    ::testing::Values(
        ConfigFailure{"CompareFindsAValue", OnCom(1, {"compare", "rate.cfg"}), 1, kDifference,
                kNotCompared + "\nlmk-config: Различий с файлом: 1\n"},
        ConfigFailure{"CompareFindsALineTheTerminalHasNot", OnCom(1, {"compare", "nosuch.cfg"}), 1, "",
                kNotCompared + "\n" + kSkipped + "lmk-config: Различий с файлом: 1\n"},
        ConfigFailure{"RestoreOfAValueRefused", OnCom(1, {"restore", "refused.cfg", "--yes"}), 2,
                "[6.Ставки налогов] 1.Ставка налога 1: file \"x\", terminal \"20.00\"\n",
                kLeftAsTheyAre +
                    "\nlmk-config: Недопустимое значение\nlmk-config: Не записано: 1.Ставка налога 1\n"
                    "Записано настроек: 0\n"},
        ConfigFailure{"RestoreSkipsALine", OnCom(1, {"restore", "nosuch.cfg", "--yes"}), 2, "",
                kLeftAsTheyAre + "\n" + kSkipped + "lmk-config: Пропущено строк файла: 1\nЗаписано настроек: 0\n"},
        ConfigFailure{"MissingFile", OnCom(1, {"compare", "none.cfg"}), 3, "",
                "lmk-config: Файл не прочитан: none.cfg: нет такого файла или папки\n"},
        ConfigFailure{"FolderForAFile", OnCom(1, {"restore", "folder.cfg", "--yes"}), 3, "",
                "lmk-config: Файл не прочитан: folder.cfg: это папка, а не файл\n"},
        ConfigFailure{"FileInWindows1251", OnCom(1, {"restore", "cp1251.cfg", "--yes"}), 3, "",
                "lmk-config: Ошибка в файле, строка 1: файл в кодировке Windows-1251, а нужна UTF-8\n"
                "Ничего не записано\n"},
        ConfigFailure{"SaveIntoAMissingFolder", OnCom(1, {"save", "missing/a.cfg"}), 3, "",
                "lmk-config: Файл не записан: missing/a.cfg: нет папки missing\n"},
        ConfigFailure{"SaveOverAFolder", OnCom(1, {"save", "folder.cfg"}), 3, "",
                "lmk-config: Файл не записан: folder.cfg: это папка, а не файл\n"},
        ConfigFailure{"SaveUnderAFile", OnCom(1, {"save", "rate.cfg/a.cfg"}), 3, "",
                "lmk-config: Файл не записан: rate.cfg/a.cfg: часть пути - не папка\n"},
        ConfigFailure{"RestoreWithoutYesOrTerminal", OnCom(1, {"restore", "rate.cfg"}), 4, kDifference,
                kLeftAsTheyAre +
                    "\nlmk-config: Записать в ЛМК различающиеся настройки (1)?\n"
                    "lmk-config: нет ответа без терминала: чтобы записать, укажите --yes\n"},
        ConfigFailure{"InterruptedByCtrlC", OnCom(1, {"save", "a.cfg"}), 5, "",
                "lmk-config: Не считано: 1.Кассир 1\nОперация прервана\n", true},
        ConfigFailure{"PortLeadsNowhere", OnCom(3, {"compare", "rate.cfg"}), 6, "",
                "lmk-config: Ошибка инициализации порта: Com 3 (ports/com3 -> nowhere): нет такого устройства\n"},
        ConfigFailure{"PortIsAPlainFile", OnCom(4, {"compare", "rate.cfg"}), 6, "",
                "lmk-config: Ошибка инициализации порта: Com 4 (ports/com4): "
                "устройство не является последовательным портом\n"},
        ConfigFailure{"WrongPassword", {"compare", "rate.cfg", "--port", "1", "--baud", "9600", "--password", "1"}, 6, "",
                "lmk-config: Не выполнено (недопустимое состояние ФР, "
                "ошибка системы данных ЛМК или неверный пароль)\n"},
        ConfigFailure{"NoCommand", {}, 64, "", ConfigUsage("не указана команда")},
        ConfigFailure{"UnknownCommand", OnCom(1, {"clone", "a.cfg"}), 64, "", ConfigUsage("неизвестная команда clone")},
        ConfigFailure{"NoFile", OnCom(1, {"save"}), 64, "", ConfigUsage("нужны команда и один файл FILE")},
        ConfigFailure{"TwoFiles", OnCom(1, {"save", "a.cfg", "b.cfg"}), 64, "", ConfigUsage("нужны команда и один файл FILE")},
        ConfigFailure{"PortPastSixteen", {"save", "a.cfg", "--port", "17", "--baud", "9600", "--password", "1"}, 64, "",
                ConfigUsage("--port: нужен номер порта от 1 до 16")},
        ConfigFailure{"RateNotInTheList", {"save", "a.cfg", "--port", "1", "--baud", "14400", "--password", "1"}, 64, "",
                ConfigUsage("--baud: нужна одна из скоростей 1200 2400 4800 9600 19200 38400 57600 115200 230400")},
        ConfigFailure{"PasswordOfNineDigits", {"save", "a.cfg", "--port", "1", "--baud", "9600", "--password", "123456789"},
                64, "", ConfigUsage("--password: не пароль ЛМК (до 8 цифр)")},
        ConfigFailure{"NoPasswordNorTerminal", {"save", "a.cfg", "--port", "1", "--baud", "9600"}, 64, "",
                ConfigUsage("нет пароля ЛМК: укажите --password-file FILE, переменную LMK_PASSWORD или --password P, "
                      "либо запустите программу на терминале")},
        ConfigFailure{"TwoPasswordOptions", OnCom(1, {"save", "a.cfg"}, {"--password-file", "pw"}), 64, "",
                ConfigUsage("--password и --password-file вместе не указываются")},
        ConfigFailure{"YesToASave", OnCom(1, {"save", "a.cfg"}, {"--yes"}), 64, "", ConfigUsage("--yes - только для restore")},
        ConfigFailure{"NoPasswordsToARestore", OnCom(1, {"restore", "rate.cfg"}, {"--no-passwords"}), 64, "",
                ConfigUsage("--no-passwords - только для save")},
        ConfigFailure{"YesTwice", OnCom(1, {"restore", "rate.cfg"}, {"--yes", "--yes"}), 64, "",
                ConfigUsage("--yes указан дважды")},
        ConfigFailure{"YesWithAValue", OnCom(1, {"restore", "rate.cfg"}, {"--yes=1"}), 64, "",
                ConfigUsage("--yes: значение не принимается")},
        ConfigFailure{"MisspeltOption", OnCom(1, {"save", "a.cfg"}, {"--speed", "9600"}), 64, "",
                ConfigUsage("неизвестный параметр --speed")},
        ConfigFailure{"MisspeltOptionWithAValue", OnCom(1, {"save", "a.cfg"}, {"--speed=9600"}), 64, "",
                ConfigUsage("неизвестный параметр --speed")},
        ConfigFailure{"OptionWithoutValue", {"save", "a.cfg", "--port"}, 64, "", ConfigUsage("--port: не указано значение")}),
    ParamName<ConfigFailure>);

// The help names exactly the rates of the one list, and each of them is taken; it is given
// wherever --help stands, and it lists every exit status.
TEST(LmkConfig, HelpNamesTheRatesItTakes) {
  TempDir folder;
  WriteFile(folder.path() / "a.cfg", kRateFile);
  const ToolRun help = RunTool(LMK_CONFIG_TOOL, {"--help"}, folder.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // Only substrings are checked, so the rest of the help text may change freely.
  EXPECT_NE(help.out.find("lmk-config save FILE --port N --baud B [--password P | --password-file PASSFILE]\n"), std::string::npos);
  EXPECT_NE(help.out.find("B - скорость, одна из: 1200 2400 4800 9600 19200 38400 57600 115200 230400\n"),
            std::string::npos)
      << help.out;
  // Each status starts a line with two spaces, padded to four columns: "0" is followed by three
  // spaces, "64" by two.
  for (const char* status : {"\n  0   ", "\n  1   ", "\n  2   ", "\n  3   ", "\n  4   ", "\n  5   ", "\n  6   ",
                             "\n  64  "}) {
    EXPECT_NE(help.out.find(status), std::string::npos) << "exit status" << status;
  }
  // --help is honoured even after a command and an out-of-range port, and -h prints the same text,
  // both with status 0.
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"restore", "--port", "99", "--help"}, std::vector<std::string>{"-h"}}) {
    const ToolRun anywhere = RunTool(LMK_CONFIG_TOOL, line, folder.path());
    EXPECT_EQ(anywhere.status, 0);
    EXPECT_EQ(anywhere.out, help.out);
  }
  // Com 3 has no port in this folder, so status 6 rather than 64 shows that the rate itself passed
  // the argument check.
  for (const int rate : kBaudRates) {
    const ToolRun run = RunTool(
        LMK_CONFIG_TOOL, {"compare", "a.cfg", "--port=3", "--baud=" + std::to_string(rate), "--password=1"},
        folder.path());
    EXPECT_EQ(run.status, 6) << rate << ": " << run.err;
  }
  // Only the exit status of --version is checked, not its text.
  EXPECT_EQ(RunTool(LMK_CONFIG_TOOL, {"--version"}, folder.path()).status, 0);
}

}  // namespace
}  // namespace lmk::test
