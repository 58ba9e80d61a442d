/*
 * Table-driven failure tests for the lmk tool and its subcommands, plus two standalone tests:
 * journal unload into a path blocked by a file, and Ctrl-C while a terminal stays silent. Before
 * each case, the LmkFailure fixture fills a temporary folder with a config, a journal, empty and
 * faulty goods files, a com3 that leads nowhere and a com4 that is a plain file, and starts a
 * simulator on com1. Each case runs its arguments in that folder. It must then give its exact
 * status and stderr, print nothing on stdout, leave rate.cfg as it was and write no 00120045.rep.
 * The statuses used are 2, 3, 4, 5, 6 and 64.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "interrupted_tool.h"
#include "journal_fixtures.h"
#include "pseudo_terminal.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "tool_run.h"
#include "tool_texts.h"

namespace lmk::test {
namespace {

// With an empty command the program is "lmk", otherwise "lmk " plus the command. LmkUsage("goods",
// R) gives "lmk goods: R", then "Подробнее: lmk goods --help".
std::string LmkUsage(const std::string& command, const std::string& reason) {
  const std::string program = command.empty() ? "lmk" : "lmk " + command;
  return program + ": " + reason + "\nПодробнее: " + program + " --help\n";
}

// Every way a subcommand of lmk fails: its status, nothing on stdout, exactly what it says.
// Com 1 is a simulator with its factory tables, Com 3 leads nowhere, Com 4 is a plain file.
struct LmkFailureCase {
  std::string name;
  std::vector<std::string> arguments;  // run in the folder that holds the files below
  int status;
  std::string err;
  // Set only by the InterruptedByCtrlC case, which then runs through RunToolInterrupted.
  bool interrupted = false;  // Ctrl-C before any work
};

void PrintTo(const LmkFailureCase& f, std::ostream* os) { *os << f.name; }

class LmkFailure : public ::testing::TestWithParam<LmkFailureCase> {
 protected:
  // Runs after the members are constructed, so the com1 simulator already exists when these files
  // are written.
  void SetUp() override {
    WriteFile(folder.path() / "rate.cfg", kRateFile);
    // Header and records only; the convert case here expects it to fail with lmk-journal's code 7.
    WriteFile(folder.path() / "00120045.lmk", JournalHeader() + Lines(GoldenRecords()));
    WriteFile(folder.path() / "g.tov", "");
    // Eighty '7' characters, the length of one record, which goods load rejects at record 1,
    // position 80.
    WriteFile(folder.path() / "bad.tov", std::string(80, '7'));
    WriteFile(folder.path() / "bad.spr", "a;b;c\n");
    std::filesystem::create_symlink("nowhere", folder.path() / "ports" / "com3");
    // A regular file in place of a port, which lmk reports as not a serial port.
    WriteFile(folder.path() / "ports" / "com4", "");
    unsetenv("LMK_PASSWORD");
  }

  TempDir folder;
  // Declared after folder, so the folder exists when the simulator is built from its path.
  SimulatorProcess terminal{folder.path(), 1};
};

TEST_P(LmkFailure, ExitsWithItsStatusAndSaysWhy) {
  const LmkFailureCase& f = GetParam();
  const ToolRun run = f.interrupted ? RunToolInterrupted(LMK_TOOL, f.arguments, folder.path())
                                    : RunTool(LMK_TOOL, f.arguments, folder.path());
  EXPECT_EQ(run.status, f.status);
  EXPECT_EQ(run.out, "");
  std::string err = f.err;
  // The first "SLAVE" in the expected text is replaced with the simulator's slave path, which is
  // known only once it runs.
  if (const auto at = err.find("SLAVE"); at != std::string::npos) err.replace(at, 5, terminal.slavePath());
  EXPECT_EQ(run.err, err);
  // Checked for every case, so no failing command may alter the config file or leave a converted
  // report behind.
  EXPECT_EQ(ReadFile(folder.path() / "rate.cfg"), kRateFile);
  EXPECT_FALSE(ReadFile(folder.path() / "00120045.rep")) << "no report written";
}

// The text lmk prints for com3, a symlink to a missing target.
const std::string kNowhere = "Ошибка инициализации порта: Com 3 (ports/com3 -> nowhere): нет такого устройства";
// The message for a refused command; it lists the terminal state, the data system and the password
// as possible causes.
const std::string kLmkRefused =
    "Не выполнено (недопустимое состояние ФР, ошибка системы данных ЛМК или неверный пароль)";

INSTANTIATE_TEST_SUITE_P(
    Lmk, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"NoCommand", {}, 64, LmkUsage("", "не указана команда")},
        LmkFailureCase{"UnknownCommand", {"clone"}, 64, LmkUsage("", "неизвестная команда clone")}),
    ParamName<LmkFailureCase>);

// Port and argument problems give 64, a port that cannot be used or refuses gives 6, a trace file
// that cannot be made gives 3, and an interrupted run gives 5.
INSTANTIATE_TEST_SUITE_P(
    Identify, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"PortLeadsNowhere", {"identify", "--port", "3", "--password", "1"}, 6, "lmk: " + kNowhere + "\n"},
        LmkFailureCase{"PortIsAPlainFile", {"identify", "--port=4", "--password=1"}, 6,
                "lmk: Ошибка инициализации порта: Com 4 (ports/com4): устройство не является последовательным портом\n"},
        LmkFailureCase{"WrongPassword", {"identify", "--port", "1", "--password", "1"}, 6,
                "lmk: Com 1 (ports/com1 -> SLAVE): " + kLmkRefused + "\n"},
        LmkFailureCase{"PortAndDevice", {"identify", "--port", "1", "--device", "/dev/null", "--password", "1"}, 64,
                LmkUsage("identify", "--port и --device вместе не указываются")},
        LmkFailureCase{"NoPlace", {"identify", "--password", "1"}, 64,
                LmkUsage("identify", "нужен --port N (или список портов) либо --device PATH")},
        LmkFailureCase{"PortTwiceInAList", {"identify", "--port", "1,2-4,3", "--password", "1"}, 64,
                LmkUsage("identify", "--port: порт 3 указан дважды")},
        LmkFailureCase{"PortPastSixteen", {"identify", "--port", "15-17", "--password", "1"}, 64,
                LmkUsage("identify", "--port: 15-17: нужен номер порта от 1 до 16 или список, например 1,3,5-8")},
        LmkFailureCase{"RateNotInTheList", {"identify", "--port", "1", "--baud", "14400", "--password", "1"}, 64,
                LmkUsage("identify", "--baud: нужна одна из скоростей 1200 2400 4800 9600 19200 38400 57600 115200 230400")},
        LmkFailureCase{"NoPasswordNorTerminal", {"identify", "--port", "1"}, 64,
                LmkUsage("identify", "нет пароля ЛМК: укажите --password-file FILE, переменную LMK_PASSWORD или "
                                  "--password P, либо запустите программу на терминале")},
        LmkFailureCase{"TraceIntoAMissingFolder", {"identify", "--port", "1", "--password", "1", "--trace", "no/t.txt"}, 3,
                "lmk: Файл трассировки не создан: no/t.txt: нет такого файла или папки\n"},
        LmkFailureCase{"InterruptedByCtrlC", {"identify", "--port", "1", "--password", "1234"}, 5,
                "lmk: Com 1 (ports/com1 -> SLAVE): Операция прервана\n", true}),
    ParamName<LmkFailureCase>);

// find searches every rate itself and takes its ports from --ports. A port it cannot open is
// skipped with a note; if no terminal is found, it exits 6.
INSTANTIATE_TEST_SUITE_P(
    Find, LmkFailure,
    ::testing::Values(
        // One port a row: ports are searched side by side, their news come in any order.
        LmkFailureCase{"NothingOnAPortThatLeadsNowhere", {"find", "--ports", "3"}, 6,
                "lmk: " + kNowhere + " - порт пропущен\nlmk: ЛМК не найден\n"},
        LmkFailureCase{"NothingOnAPlainFile", {"find", "--ports", "4"}, 6,
                "lmk: Ошибка инициализации порта: Com 4 (ports/com4): устройство не является последовательным портом - "
                "порт пропущен\nlmk: ЛМК не найден\n"},
        LmkFailureCase{"ARate", {"find", "--baud", "9600"}, 64, LmkUsage("find", "find пробует все скорости: --baud не нужен")},
        LmkFailureCase{"APort", {"find", "--port", "1"}, 64, LmkUsage("find", "порты поиска задаёт --ports LIST")},
        LmkFailureCase{"PortsAndDevice", {"find", "--ports", "1", "--device", "/dev/null"}, 64,
                LmkUsage("find", "--ports и --device вместе не указываются")}),
    ParamName<LmkFailureCase>);

// Status 4 means a write that needs confirmation was not confirmed. With several ports, restore
// does not ask at all. save and goods unload write one file, so they allow only one port.
INSTANTIATE_TEST_SUITE_P(
    Config, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"RestoreWithoutYesOrTerminal", {"config", "restore", "rate.cfg", "--port", "1", "--password", "1234"},
                4, "lmk: нет ответа без терминала: чтобы записать, укажите --yes\n"},
        LmkFailureCase{"RestoreOnSeveralWithoutYes", {"config", "restore", "rate.cfg", "--port", "1,3", "--password", "1234"},
                4, "lmk: restore на нескольких ЛМК не спрашивает: чтобы записать, укажите --yes\n"},
        LmkFailureCase{"SaveOnSeveral", {"config", "save", "a.cfg", "--port", "1,3", "--password", "1234"}, 64,
                LmkUsage("config", "save пишет один файл: нужен один порт")},
        LmkFailureCase{"MissingFile", {"config", "compare", "none.cfg", "--port", "1", "--password", "1234"}, 3,
                "lmk: Файл не прочитан: none.cfg: нет такого файла или папки\n"},
        LmkFailureCase{"PortLeadsNowhere", {"config", "compare", "rate.cfg", "--port", "3", "--password", "1"}, 6,
                "lmk: " + kNowhere + "\n"}),
    ParamName<LmkFailureCase>);

// journal check and convert work on local files only. A convert failure repeats lmk-journal's
// code-7 line but exits 3.
INSTANTIATE_TEST_SUITE_P(
    Journal, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"NoJournalCommand", {"journal"}, 64, LmkUsage("journal", "не указана команда: unload, find-receipt, clear, convert, summary или check")},
        LmkFailureCase{"CheckTwoFiles", {"journal", "check", "a.lmk", "b.lmk"}, 64, LmkUsage("journal", "check: нужен один файл ЭЖ")},
        LmkFailureCase{"CheckAMissingFile", {"journal", "check", "none.lmk"}, 3, "lmk: Файл не прочитан: none.lmk: нет такого файла или папки\n"},
        LmkFailureCase{"ConvertAMissingFile", {"journal", "convert", "none.lmk"}, 3, "lmk: Не могу открыть файл (none.lmk): нет такого файла или папки\n"
                "lmk: Операция не выполнена (код 7)\n"},
        LmkFailureCase{"ConvertAPartialJournal", {"journal", "convert", "00120045.lmk", "--output", "x.rep"}, 3,
                "lmk: Операция не выполнена (код 7)\n"}),
    ParamName<LmkFailureCase>);

// Argument errors give 64, an unconfirmed load or clear gives 4, an unreadable or malformed file
// gives 3, a record that was not found gives 2, and a port that fails gives 6.
INSTANTIATE_TEST_SUITE_P(
    Goods, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"NoGoodsCommand", {"goods"}, 64, LmkUsage("goods", "не указана команда: load, unload, find или clear")},
        LmkFailureCase{"LoadWithoutAFile", {"goods", "load", "--port", "1", "--password", "1"}, 64,
                LmkUsage("goods", "load: нужен один файл FILE")},
        LmkFailureCase{"LoadOfAReport", {"goods", "load", "rate.cfg", "--port", "1", "--password", "1"}, 64,
                LmkUsage("goods", "load: нужен файл .tov или .spr")},
        LmkFailureCase{"RangeBackwards", {"goods", "load", "g.tov", "--range", "5-2", "--port", "1", "--password", "1"}, 64,
                LmkUsage("goods", "--range: нужно N-M, 1 <= N <= M <= 999999")},
        LmkFailureCase{"FindByBoth", {"goods", "find", "--code", "1", "--number", "1", "--port", "1", "--password", "1"}, 64,
                LmkUsage("goods", "find: нужен --code C или --number N")},
        LmkFailureCase{"CodeOfNineDigits", {"goods", "find", "--code", "123456789", "--port", "1", "--password", "1"}, 64,
                LmkUsage("goods", "--code: нужно до 8 цифр")},
        LmkFailureCase{"UnloadOnSeveral", {"goods", "unload", "a.tov", "--port", "1,3", "--password", "1", "--yes"}, 64,
                LmkUsage("goods", "unload пишет один файл: нужен один порт")},
        LmkFailureCase{"LoadWithoutYesOrTerminal", {"goods", "load", "none.tov", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        LmkFailureCase{"ClearOnSeveralWithoutYes", {"goods", "clear", "--port", "1,3", "--password", "1234"}, 4,
                "lmk: на нескольких ЛМК вопросы не задаются: чтобы выполнить, укажите --yes\n"},
        LmkFailureCase{"LoadOfAMissingFile", {"goods", "load", "none.tov", "--port", "1", "--password", "1234", "--yes"}, 3,
                "lmk: Файл не прочитан: none.tov: нет такого файла или папки\n"},
        LmkFailureCase{"LoadOfAFaultyTov", {"goods", "load", "bad.tov", "--port", "1", "--password", "1234", "--yes"}, 3,
                "lmk: Ошибка формата файла БД (bad.tov)\nЗапись: 1, позиция: 80 \nlmk: Операция не выполнена\n"},
        LmkFailureCase{"LoadOfAFaultySpr", {"goods", "load", "bad.spr", "--port", "1", "--password", "1234", "--yes"}, 3,
                "lmk: Недопустимые данные в файла БД (bad.spr)\nЗапись: 1\nlmk: Операция не выполнена\n"},
        LmkFailureCase{"FindNothing", {"goods", "find", "--number", "5", "--port", "1", "--password", "1234"}, 2,
                "lmk: Не выполнено (неверные данные, недопустимое состояние ЛМК или нет запрошенных данных)\n"},
        LmkFailureCase{"LoadOntoAPortThatFails", {"goods", "load", "g.tov", "--port", "3", "--password", "1", "--yes"}, 6,
                "lmk: " + kNowhere + "\n"}),
    ParamName<LmkFailureCase>);

// Receipt numbers run from 1 to 99999 and record ranges up to 999999. --range and --receipt cannot
// be combined. Writing over an existing file needs --yes.
INSTANTIATE_TEST_SUITE_P(
    JournalOnTheTerminal, LmkFailure,
    ::testing::Values(
        LmkFailureCase{"ClearWithoutYesOrTerminal", {"journal", "clear", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        LmkFailureCase{"UnloadOverAFileWithoutYes",
                {"journal", "unload", "--output", "rate.cfg", "--port", "1", "--password", "1234"}, 4,
                "lmk: нет ответа без терминала: чтобы выполнить, укажите --yes\n"},
        LmkFailureCase{"RangeAndReceipt", {"journal", "unload", "--range", "1-2", "--receipt", "3", "--port", "1", "--password", "1"},
                64, LmkUsage("journal", "--range и --receipt вместе не указываются")},
        LmkFailureCase{"FindWithoutAReceipt", {"journal", "find-receipt", "--port", "1", "--password", "1"}, 64,
                LmkUsage("journal", "find-receipt: нужен номер чека R")},
        LmkFailureCase{"UnloadRangeBackwards", {"journal", "unload", "--range", "20-10", "--port", "1", "--password", "1"},
                64, LmkUsage("journal", "--range: нужно N-M, 1 <= N <= M <= 999999")},
        LmkFailureCase{"FindAReceiptThatIsNoNumber", {"journal", "find-receipt", "12a", "--port", "1", "--password", "1"},
                64, LmkUsage("journal", "find-receipt: нужен номер чека от 1 до 99999")},
        LmkFailureCase{"UnloadReceiptZero", {"journal", "unload", "--receipt", "0", "--port", "1", "--password", "1"}, 64,
                LmkUsage("journal", "--receipt: нужен номер чека от 1 до 99999")},
        LmkFailureCase{"UnloadReceiptOfSixDigits", {"journal", "unload", "--receipt", "123456", "--port", "1", "--password", "1"},
                64, LmkUsage("journal", "--receipt: нужен номер чека от 1 до 99999")},
        LmkFailureCase{"OutputIntoAMissingFolder",
                {"journal", "unload", "--output", "no/j.lmk", "--port", "1", "--password", "1234"}, 3,
                "lmk: Файл не записан: no/j.lmk: нет папки no\n"}),
    ParamName<LmkFailureCase>);

// A journal's own name comes from the terminal, so its file is tried only then: one that
// cannot be made is a file failure, told with the system's reason.
TEST(LmkJournalUnload, IntoAFolderThatIsAFile) {
  // Cleared so that --password alone supplies the password.
  unsetenv("LMK_PASSWORD");
  TempDir folder;
  SimulatorProcess terminal(folder.path(), 1);
  // A plain file named el_gurnal occupies the folder path the unload writes into.
  WriteFile(folder.path() / "el_gurnal", "");
  const ToolRun run = RunTool(LMK_TOOL, {"journal", "unload", "--port", "1", "--password", "1234"}, folder.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "lmk: Не могу создать файл ЭЖ (el_gurnal/00120045.lmk)\n"
            "lmk: Файл не записан: el_gurnal/00120045.lmk: часть пути - не папка\n"
            "lmk: Операция не выполнена\n");
  // The blocking file must be left empty and unchanged.
  EXPECT_EQ(ReadFile(folder.path() / "el_gurnal"), "");
}

// Ctrl-C while the terminal has yet to answer the identification interrupts the command,
// whatever the cut wait made of the silence. Com 2 is a terminal that never answers.
TEST(LmkInterrupted, WhileConnecting) {
  unsetenv("LMK_PASSWORD");
  TempDir folder;
  // A pseudo-terminal nobody answers on; com2 points at its slave end, so every command waits for
  // an identification that never comes.
  PseudoTerminal silent;
  std::filesystem::create_directory(folder.path() / "ports");
  std::filesystem::create_symlink(silent.slave(), folder.path() / "ports" / "com2");
  WriteFile(folder.path() / "g.tov", "");
  WriteFile(folder.path() / "rate.cfg", kRateFile);
  const std::vector<std::string> line{"--port", "2", "--password", "1234"};
  // Each command is given the same port and password words, and must exit 5 with the interrupted
  // message prefixed by its own program name; lmk-config is covered here too.
  const struct {
    std::filesystem::path program;
    std::vector<std::string> words;
    std::string err;
  } commands[] = {
      {LMK_TOOL, {"goods", "load", "g.tov", "--yes"}, "lmk: Операция прервана\n"},
      {LMK_TOOL, {"journal", "unload"}, "lmk: Операция прервана\n"},
      {LMK_TOOL, {"config", "compare", "rate.cfg"}, "lmk: Операция прервана\n"},
      {LMK_CONFIG_TOOL, {"compare", "rate.cfg", "--baud", "9600"}, "lmk-config: Операция прервана\n"},
  };
  for (const auto& c : commands) {
    std::vector<std::string> arguments = c.words;
    arguments.insert(arguments.end(), line.begin(), line.end());
    const ToolRun run = RunToolInterrupted(c.program, arguments, folder.path());
    EXPECT_EQ(run.status, 5) << c.words[0];
    EXPECT_EQ(run.err, c.err) << c.words[0];
  }
}

}  // namespace
}  // namespace lmk::test
