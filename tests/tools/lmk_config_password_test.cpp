/*
 * Runs lmk-config against a simulated terminal whose password is 5678 and checks where the
 * password comes from: the --password option, a --password-file, LMK_PASSWORD or a prompt at a
 * terminal. Every run compares rate.cfg, so a run that got past identification ends with status 1
 * and one difference. A wrong password gives 6, an unreadable or exposed file 3, and a malformed
 * value 64. PasswordVariable sets the variable only for runs made while it lives. TerminalSession
 * drives the prompt and the restore question with typed keys or a Ctrl-C, checking the echo before
 * and after.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "journal_fixtures.h"
#include "simulator_process.h"
#include "temp_dir.h"
#include "terminal_session.h"
#include "tool_run.h"
#include "tool_texts.h"

namespace lmk::test {
namespace {

// A copy of one rate, which the factory tables hold as 20.00: a compare that gets through
// finds one difference.
const std::string kCompared =
    "lmk-config: В файле нет группы '7.Пароли операторов': пароли ЛМК не сравниваются\n"
    "lmk-config: Различий с файлом: 1\n";
// The status 6 text, the same for a wrong password from any source.
const std::string kConfigRefused =
    "lmk-config: Не выполнено (недопустимое состояние ФР, ошибка системы данных ЛМК или неверный пароль)\n";
// Used by both Ctrl-C cases; after the restore question it follows a line end.
const std::string kInterrupted = "lmk-config: Операция прервана\n";

// Port 1 and 9600 are fixed so that cases differ only in how the password is given.
const std::vector<std::string> kCompare = {"compare", "rate.cfg", "--port", "1", "--baud", "9600"};

// Copies the fixed arguments and appends the case's own, so password options always follow the
// port and the rate.
std::vector<std::string> Compare(std::vector<std::string> more) {
  std::vector<std::string> arguments = kCompare;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// LMK_PASSWORD for the programs started while it is held; unset otherwise.
class PasswordVariable {
 public:
  // A null value unsets LMK_PASSWORD, so a variable from the surrounding environment cannot supply
  // the password in a case that expects none.
  explicit PasswordVariable(const char* value) {
    if (value != nullptr) setenv("LMK_PASSWORD", value, 1);
    else unsetenv("LMK_PASSWORD");
  }
  // Unsets rather than restores on destruction, so no case leaks its value into the next; copying
  // is deleted so one object alone sets and clears it.
  ~PasswordVariable() { unsetenv("LMK_PASSWORD"); }
  PasswordVariable(const PasswordVariable&) = delete;
  PasswordVariable& operator=(const PasswordVariable&) = delete;
};

// The terminal's password is 5678, so it answers the identification only when that is
// the password the program sent.
class LmkConfigPassword : public ::testing::Test {
 protected:
  // Each test gets a fresh rate.cfg in its own temporary folder.
  void SetUp() override { WriteFile(folder.path() / "rate.cfg", kRateFile); }

  TempDir folder;
  SimulatorProcess terminal{folder.path(), 1, {"--password", "5678"}};
};

// The password from each source, which source wins, and each refusal of one.
struct Source {
  std::string name;
  std::vector<std::string> more;      // after the port and the rate
  const char* variable;               // LMK_PASSWORD, or nullptr
  std::optional<std::string> file;    // the file "pw", with `mode`
  // Permission bits given to pw after it is written; unused when file is empty.
  mode_t mode;
  // Expected exit status of the compare.
  int status;
  std::string err;
};

void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

// Builds the status 3 message: file name, then reason.
std::string FileRefused(const std::string& file, const std::string& reason) {
  return "lmk-config: Пароль не прочитан: " + file + ": " + reason + "\n";
}

// Any group or other permission bit refuses the file; the message quotes the mode in octal and
// suggests chmod 600.
std::string OpenToOthers(const char* mode) {
  return FileRefused("pw", std::string("файл доступен другим пользователям (режим ") + mode + "): chmod 600 pw");
}

class LmkConfigPasswordSource : public LmkConfigPassword, public ::testing::WithParamInterface<Source> {};

TEST_P(LmkConfigPasswordSource, IsTakenOrRefused) {
  const Source& s = GetParam();
  if (s.file) {
    WriteFile(folder.path() / "pw", *s.file);
    // The mode is applied after writing, so the umask at creation does not decide the case.
    ASSERT_EQ(chmod((folder.path() / "pw").c_str(), s.mode), 0);
  }
  // Held to the end of the test, so the variable is set only around this one run.
  const PasswordVariable variable(s.variable);
  const ToolRun run = RunTool(LMK_CONFIG_TOOL, Compare(s.more), folder.path());
  EXPECT_EQ(run.status, s.status);
  EXPECT_EQ(run.err, s.err);
}

const std::vector<std::string> kFile = {"--password-file", "pw"};

// The option and the file each win over a variable of another password. A file counts only its
// first line, with LF, CR LF or no line end. Mode 0400 is accepted, while 0640, 0620, 0604, 0602
// and the usual 0644 are refused with 3. A missing file, a folder or nine digits in a file is also
// 3. A bad variable is instead a usage error, 64, with the help hint.
INSTANTIATE_TEST_SUITE_P(
    Sources, LmkConfigPasswordSource,
    ::testing::Values(
        Source{"Option", {"--password", "5678"}, nullptr, {}, 0, 1, kCompared},
        Source{"OptionWithItsValueJoined", {"--password=5678"}, nullptr, {}, 0, 1, kCompared},
        Source{"OptionOfAnotherPassword", {"--password", "1234"}, nullptr, {}, 0, 6, kConfigRefused},
        Source{"File", kFile, nullptr, "5678\n", 0600, 1, kCompared},
        Source{"FileWithCrLf", kFile, nullptr, "5678\r\n", 0600, 1, kCompared},
        Source{"FileWithoutALineEnd", kFile, nullptr, "5678", 0600, 1, kCompared},
        Source{"FileFirstLineOnly", kFile, nullptr, "5678\n1234\n", 0600, 1, kCompared},
        Source{"FileReadOnlyForItsOwner", {"--password-file=pw"}, nullptr, "5678\n", 0400, 1, kCompared},
        Source{"FileOfAnotherPassword", kFile, nullptr, "1234\n", 0600, 6, kConfigRefused},
        Source{"Variable", {}, "5678", {}, 0, 1, kCompared},
        Source{"VariableOfAnotherPassword", {}, "1234", {}, 0, 6, kConfigRefused},
        Source{"OptionBeforeVariable", {"--password", "5678"}, "1234", {}, 0, 1, kCompared},
        Source{"FileBeforeVariable", kFile, "1234", "5678\n", 0600, 1, kCompared},
        Source{"FileReadableByTheGroup", kFile, nullptr, "5678\n", 0640, 3, OpenToOthers("0640")},
        Source{"FileWritableByTheGroup", kFile, nullptr, "5678\n", 0620, 3, OpenToOthers("0620")},
        Source{"FileReadableByOthers", kFile, nullptr, "5678\n", 0604, 3, OpenToOthers("0604")},
        Source{"FileWritableByOthers", kFile, nullptr, "5678\n", 0602, 3, OpenToOthers("0602")},
        Source{"FileOfTheUsualUmask", kFile, nullptr, "5678\n", 0644, 3, OpenToOthers("0644")},
        Source{"FileMissing", {"--password-file", "none"}, nullptr, {}, 0, 3,
               FileRefused("none", "нет такого файла или папки")},
        Source{"FileIsAFolder", {"--password-file", "ports"}, nullptr, {}, 0, 3,
               FileRefused("ports", "это папка, а не файл")},
        Source{"FileOfNineDigits", kFile, nullptr, "123456789\n", 0600, 3,
               FileRefused("pw", "первая строка - не пароль ЛМК (до 8 цифр)")},
        Source{"VariableNotDigits", {}, "12a4", {}, 0, 64,
               "lmk-config: LMK_PASSWORD: не пароль ЛМК (до 8 цифр)\nПодробнее: lmk-config --help\n"}),
    ParamName<Source>);

// At a terminal without a password given, it is asked for and what is typed is not shown;
// the terminal echoes again afterwards, however the prompt ended.
struct Typed {
  std::string name;
  // Otherwise the keys are typed as they stand, line end included.
  std::string keys;  // empty: Ctrl-C as a signal
  int status;
  std::string err;  // after the prompt
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

class LmkConfigPrompt : public LmkConfigPassword, public ::testing::WithParamInterface<Typed> {};

TEST_P(LmkConfigPrompt, HidesWhatIsTypedAndPutsTheEchoBack) {
  const Typed& t = GetParam();
  // No variable, so the password has to be typed.
  const PasswordVariable none(nullptr);
  TerminalSession session(LMK_CONFIG_TOOL, kCompare, folder.path());
  ASSERT_TRUE(session.WaitFor("Пароль ЛМК: ")) << session.err();
  // Echo is off while the prompt waits.
  EXPECT_FALSE(session.Echoes());
  if (t.keys.empty()) session.Interrupt();
  else session.Type(t.keys);
  EXPECT_EQ(session.Finish(), t.status);
  // The prompt is always followed by a line end before the outcome, however it ended.
  EXPECT_EQ(session.err(), "Пароль ЛМК: \n" + t.err);
  EXPECT_TRUE(session.Echoes());
  // Nothing typed at the prompt appeared on the terminal.
  EXPECT_EQ(session.Echoed(), "");
}

// The right password gives the compare's 1, a wrong one 6, Ctrl-C 5 with the interruption text,
// Ctrl-D 4, and non-digits 64.
INSTANTIATE_TEST_SUITE_P(
    Answers, LmkConfigPrompt,
    ::testing::Values(Typed{"ThePassword", "5678\n", 1, kCompared},
                      Typed{"AnotherPassword", "1234\n", 6, kConfigRefused},
                      Typed{"CtrlC", "", 5, kInterrupted},
                      Typed{"CtrlD", "\x04", 4, "lmk-config: пароль не введён\n"},
                      Typed{"NotDigits", "12a4\n", 64,
                            "lmk-config: набранное - не пароль ЛМК (до 8 цифр)\nПодробнее: lmk-config --help\n"}),
    ParamName<Typed>);

// With stderr going into a log, the prompt shows on the operator's terminal as well: else
// the program would wait for a password nobody was asked for.
TEST_F(LmkConfigPassword, PromptShownOnTheTerminalWhenStderrGoesElsewhere) {
  const PasswordVariable none(nullptr);
  TerminalSession session(LMK_CONFIG_TOOL, kCompare, folder.path(), true);
  ASSERT_TRUE(session.WaitFor("Пароль ЛМК: ")) << session.err();
  session.Type("5678\n");
  EXPECT_EQ(session.Finish(), 1);
  EXPECT_EQ(session.err(), "Пароль ЛМК: \n" + kCompared);
  // Only the prompt and its line end reached the terminal; the digits were not echoed and the
  // compare's lines went to stderr alone.
  EXPECT_EQ(session.Echoed(), "Пароль ЛМК: \r\n");
}

// With LMK_PASSWORD set no prompt is written, so stderr holds only the compare's lines.
TEST_F(LmkConfigPassword, VariableComesBeforeThePrompt) {
  const PasswordVariable variable("5678");
  TerminalSession session(LMK_CONFIG_TOOL, kCompare, folder.path());
  EXPECT_EQ(session.Finish(), 1);
  EXPECT_EQ(session.err(), kCompared);
}

// The question before a restore, answered at the terminal: Ctrl-C is an interruption, not a No.
class LmkConfigQuestion : public LmkConfigPassword, public ::testing::WithParamInterface<Typed> {};

TEST_P(LmkConfigQuestion, EndsAsAnswered) {
  const Typed& t = GetParam();
  // The trailing space after [y/N] belongs to the question and must match exactly.
  const std::string question = "lmk-config: Записать в ЛМК различающиеся настройки (1)? [y/N] ";
  TerminalSession session(LMK_CONFIG_TOOL, {"restore", "rate.cfg", "--port=1", "--baud=9600", "--password=5678"},
                          folder.path());
  ASSERT_TRUE(session.WaitFor(question)) << session.err();
  // Unlike the password prompt, this answer is echoed.
  EXPECT_TRUE(session.Echoes());
  if (t.keys.empty()) session.Interrupt();
  else session.Type(t.keys);
  EXPECT_EQ(session.Finish(), t.status);
  // The difference is printed on stdout before the question, whatever the answer.
  EXPECT_EQ(session.out(), "[6.Ставки налогов] 1.Ставка налога 1: file \"18.50\", terminal \"20.00\"\n");
  // Stderr holds the note about the missing passwords group, the question, then the case's ending.
  EXPECT_EQ(session.err(),
            "lmk-config: В файле нет группы '7.Пароли операторов': пароли ЛМК остаются как есть\n" + question + t.err);
}

// "y" or the Russian "д" writes the one setting and exits 0. "n" or a bare Enter declines with 4
// and nothing more. Ctrl-D gives 4 after a line end, and Ctrl-C gives 5 with the interruption
// text.
INSTANTIATE_TEST_SUITE_P(
    Answers, LmkConfigQuestion,
    ::testing::Values(Typed{"Yes", "y\n", 0, "lmk-config: Успешно выполнено\nЗаписано настроек: 1\n"},
                      Typed{"YesInRussian", "д\n", 0, "lmk-config: Успешно выполнено\nЗаписано настроек: 1\n"},
                      Typed{"No", "n\n", 4, ""},
                      Typed{"Enter", "\n", 4, ""},
                      Typed{"CtrlC", "", 5, "\n" + kInterrupted},
                      Typed{"CtrlD", "\x04", 4, "\n"}),
    ParamName<Typed>);

}  // namespace
}  // namespace lmk::test
