/*
 * Tests the tools' shared helpers: TerminalText joining a message box's line breaks,
 * TerminalProgress and PrintMessage writing to an in-memory stream, ParseToolArguments and
 * AsksForHelp, FileProblem's reason for a path that cannot be used, and SystemReason's text for an
 * error number. Each parameterised suite takes its cases from a struct whose name field is what
 * PrintTo prints. The progress tests drive the bar with an injected clock, so time passes only
 * when the test moves `now`.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cp1251.h"
#include "file_problem.h"
#include "journal_fixtures.h"
#include "result_codes.h"
#include "result_messages.h"
#include "temp_dir.h"
#include "terminal_progress.h"
#include "terminal_text.h"
#include "tool_arguments.h"

namespace lmk::tools {
namespace {

using test::ParamName;

// The boxes' line breaks on a terminal: a break made for the box's width joins the line
// with a space, a break between two statements stays a line.
struct Broken {
  std::string name;
  std::string cp1251Text;
  std::string shown;
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class TerminalTextTest : public ::testing::TestWithParam<Broken> {};

// Each cp1251 message has '\r' where the box broke. A mid-sentence break becomes one space, even
// with spaces around it. A break before a new statement, or before a line that starts with a
// numbered group, becomes '\n'. Centring spaces and a trailing break are dropped.
TEST_P(TerminalTextTest, JoinsWhatTheBoxBrokeForItsWidth) {
  EXPECT_EQ(TerminalText(GetParam().cp1251Text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, TerminalTextTest,
    ::testing::Values(
        Broken{"FileInParentheses", cp1251("Не могу открыть файл \r(00120045.lmk)"),
               "Не могу открыть файл (00120045.lmk)"},
        Broken{"SentenceGoesOn", *ResultMessage(kRefusedB),
               "Не выполнено (недопустимое состояние ФР, ошибка системы данных ЛМК или неверный пароль)"},
        Broken{"SpaceBeforeAndAfter", cp1251("Ошибка значения длины первого поля \r для префикса 1"),
               "Ошибка значения длины первого поля для префикса 1"},
        Broken{"TwoStatements", *ResultMessage(kAbortedGoodsFull),
               "Операция прервана\nВозможно исчерпано место для БД в ЛМК"},
        Broken{"ACountAfterTheResult", cp1251("Успешно выполнено\rСохранено настроек: 5"),
               "Успешно выполнено\nСохранено настроек: 5"},
        Broken{"ALineThatStartsWithAGroup", cp1251("Пропущено:\r6.Ставки налогов: 9.Ставка налога 9"),
               "Пропущено:\n6.Ставки налогов: 9.Ставка налога 9"},
        Broken{"CentredAndEndingWithABreak", cp1251("Сбросить раскладку клавиатуры\r     Вельта-К-ЛМК \r"),
               "Сбросить раскладку клавиатуры\nВельта-К-ЛМК"},
        Broken{"NoBreak", cp1251("Нет ответа от ЛМК"), "Нет ответа от ЛМК"}),
    ParamName<Broken>);

// What was written to a stream in memory so far.
class MemoryStream {
 public:
  // buffer_ and size_ are declared before file_, so their initialisers run first and cannot
  // overwrite what open_memstream records in them.
  MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
  // The stream is closed before its buffer is freed, because closing writes the final pointer and
  // size and leaves the buffer to the caller.
  ~MemoryStream() {
    std::fclose(file_);
    std::free(buffer_);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  std::FILE* file() { return file_; }
  // A flush is what brings buffer_ and size_ up to date, so Text flushes before it copies.
  std::string Text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// A message printed while the bar is drawn starts on a cleared line; the bar comes back
// with the next step of the work.
TEST(TerminalProgressTest, BarIsClearedBeforeAMessage) {
  MemoryStream screen;
  TerminalProgress::Clock::time_point now{};
  TerminalProgress bar(screen.file(), true, [&now] { return now; });
  // At step 1 of 4 no time has passed on the clock, so nothing is drawn.
  bar.Advanced(1, 4);
  EXPECT_EQ(screen.Text(), "") << "no bar in the first second";
  now += std::chrono::milliseconds(1500);
  bar.Advanced(2, 4);
  // 2 of 4 steps fills 20 of the 40 cells, and the percentage is right-aligned to four characters.
  const std::string drawn = "\r[" + std::string(20, '#') + std::string(20, '-') + "]  50%";
  const std::string cleared = "\r" + std::string(48, ' ') + "\r";
  EXPECT_EQ(screen.Text(), drawn);
  PrintMessage("lmk-config", "Не считано", screen.file());
  EXPECT_EQ(screen.Text(), drawn + cleared + "lmk-config: Не считано\n");
  // The bar was already cleared for the first message, so nothing is cleared before this one.
  PrintMessage("lmk-config", "ещё", screen.file());
  now += std::chrono::milliseconds(10);
  bar.Advanced(4, 4);
  const std::string full = "\r[" + std::string(40, '#') + "] 100%";
  EXPECT_EQ(screen.Text(), drawn + cleared + "lmk-config: Не считано\nlmk-config: ещё\n" + full);
}

TEST(TerminalProgressTest, NoBarOffATerminal) {
  MemoryStream file;
  TerminalProgress::Clock::time_point now{};
  // false marks the stream as no terminal, so even after 5 seconds neither a bar nor any clearing
  // is written.
  TerminalProgress bar(file.file(), false, [&now] { return now; });
  now += std::chrono::seconds(5);
  bar.Advanced(1, 2);
  PrintMessage("lmk-journal", "x", file.file());
  EXPECT_EQ(file.Text(), "lmk-journal: x\n");
}

TEST(ToolArgumentsTest, ValuesJoinedOrApartAndWordsAfterTheEnd) {
  std::string error;
  // '--port=3' gives a joined value, '--baud 9600' a separate one and '--output=' an empty one.
  // After '--' every word, '--x' included, is a plain word.
  const auto parsed = ParseToolArguments({"save", "--port=3", "--baud", "9600", "--output=", "--yes", "--", "--x"},
                                         {"--port", "--baud", "--output"}, {"--yes"}, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->words, (std::vector<std::string>{"save", "--x"}));
  EXPECT_EQ(parsed->Option("--port"), "3");
  EXPECT_EQ(parsed->Option("--baud"), "9600");
  EXPECT_EQ(parsed->Option("--output"), "");
  EXPECT_TRUE(parsed->Flag("--yes"));
  EXPECT_FALSE(ParseToolArguments({"--port=1", "--port", "2"}, {"--port"}, error));
  EXPECT_EQ(error, "--port указан дважды");

  // '--help' or '-h' anywhere before '--' asks for help. After '--' it is a file name, and a word
  // that merely starts with '--help' does not count.
  EXPECT_TRUE(AsksForHelp({"save", "a.cfg", "--port", "1", "--help"}));
  EXPECT_TRUE(AsksForHelp({"-h"}));
  EXPECT_FALSE(AsksForHelp({"convert", "--", "--help"})) << "a file named --help";
  EXPECT_FALSE(AsksForHelp({"--helpful"}));
}

// Each file failure's reason, found afresh; `{}` in a name or a reason is the test's folder.
struct Problem {
  std::string name;
  std::string file;
  FileUse use;
  std::optional<std::string> reason;
};

void PrintTo(const Problem& p, std::ostream* os) { *os << p.name; }

class FileProblemTest : public ::testing::TestWithParam<Problem> {
 protected:
  // Sets up one path of each kind FileProblem must tell apart: a regular file holding "x", a
  // folder, a symbolic link that points to itself, and a named pipe.
  void SetUp() override {
    test::WriteFile(folder.path() / "file", "x");
    std::filesystem::create_directory(folder.path() / "folder");
    std::filesystem::create_symlink("loop", folder.path() / "loop");
    ASSERT_EQ(mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  }

  // Only the first '{}' is replaced, and no case uses more than one.
  std::string InFolder(std::string text) const {
    const auto at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, folder.path().string());
    return text;
  }

  test::TempDir folder;
};

TEST_P(FileProblemTest, SaysWhyAndChangesNothing) {
  const Problem& p = GetParam();
  // Counting the folder's entries before and after shows that FileProblem created nothing, even
  // for a Write or Replace that would succeed. The unchanged content of "file" shows that Replace
  // did not truncate it.
  const auto before = std::distance(std::filesystem::directory_iterator(folder.path()), {});
  const auto reason = FileProblem(InFolder(p.file), p.use);
  if (p.reason) {
    EXPECT_EQ(reason, InFolder(*p.reason));
  } else {
    EXPECT_FALSE(reason) << *reason;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), before) << "no file left";
  EXPECT_EQ(test::ReadFile(folder.path() / "file"), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, FileProblemTest,
    ::testing::Values(
        Problem{"ReadsAFile", "{}/file", FileUse::Read, std::nullopt},
        Problem{"ReadMissing", "{}/none", FileUse::Read, "нет такого файла или папки"},
        Problem{"ReadAFolder", "{}/folder", FileUse::Read, "это папка, а не файл"},
        Problem{"ReadUnderAFile", "{}/file/x", FileUse::Read, "часть пути - не папка"},
        Problem{"ReadALinkToItself", "{}/loop", FileUse::Read, "слишком много уровней символических ссылок"},
        Problem{"ReadAPipe", "{}/fifo", FileUse::Read, "это не обычный файл"},
        Problem{"WritesAFile", "{}/file", FileUse::Write, std::nullopt},
        Problem{"WritesANewFile", "{}/folder/new", FileUse::Write, std::nullopt},
        Problem{"WriteIntoAMissingFolder", "{}/none/new", FileUse::Write, "нет папки {}/none"},
        Problem{"WriteAFolder", "{}/folder", FileUse::Write, "это папка, а не файл"},
        Problem{"WriteUnderAFile", "{}/file/x", FileUse::Write, "часть пути - не папка"},
        Problem{"ReplacesAFile", "{}/file", FileUse::Replace, std::nullopt},
        Problem{"ReplaceAFolder", "{}/folder", FileUse::Replace, "это папка, а не файл"},
        Problem{"ReplaceIntoAMissingFolder", "{}/none/new", FileUse::Replace, "нет папки {}/none"}),
    ParamName<Problem>);

// Error numbers that have their own text get it; any other, such as EBADF here, falls back to
// strerror's text.
TEST(SystemReasonTest, TheSystemsTextForTheRest) {
  EXPECT_EQ(SystemReason(ENOSPC), "нет места на диске");
  EXPECT_EQ(SystemReason(EROFS), "файловая система только для чтения");
  EXPECT_EQ(SystemReason(EACCES), "нет прав доступа");
  EXPECT_EQ(SystemReason(EEXIST), "файл уже существует");
  EXPECT_EQ(SystemReason(EBADF), std::strerror(EBADF));
}

}  // namespace
}  // namespace lmk::tools
