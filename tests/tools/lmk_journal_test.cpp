/*
 * Runs the lmk-journal tool end to end and checks its exit status, stdout, stderr and the files it
 * leaves behind. Each test starts from a fresh temporary folder, writes journal or shift-report
 * fixtures into it, and runs the tool with that folder as its working directory. LmkJournalTest
 * owns the folder and the default journal and report paths in it. LmkJournalFailure reuses that
 * fixture with a table of JournalFailure cases: each case has a setup function, arguments, the
 * expected status and the exact stderr text. Cases with status 64 must also leave the journal
 * unchanged.
 */
#include <gtest/gtest.h>

#include "interrupted_tool.h"
#include "journal_fixtures.h"
#include "shift_reports.h"
#include "temp_dir.h"
#include "tool_run.h"

namespace lmk::test {
namespace {

class LmkJournalTest : public ::testing::Test {
 protected:
  // Runs the tool with the temporary folder as its working directory, so relative paths in the
  // arguments (such as "00120045.lmk" in the failure table) resolve inside it.
  ToolRun Run(const std::vector<std::string>& arguments) {
    return RunTool(LMK_JOURNAL_TOOL, arguments, folder.path());
  }

  // Must be declared before journal and report, because members are initialised in declaration
  // order and both of those paths read folder.path().
  TempDir folder;
  std::filesystem::path journal = folder.path() / "00120045.lmk";
  std::filesystem::path report = folder.path() / "00120045.rep";
};

// Without --output, convert writes the report next to the journal under the same stem with .rep,
// and prints that path followed by a newline.
TEST_F(LmkJournalTest, ConvertWritesTheReportBesideTheJournal) {
  WriteFile(journal, GoldenJournal());
  const ToolRun run = Run({"convert", journal.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, report.string() + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(report), Lines(GoldenReportLines()));
}

TEST_F(LmkJournalTest, ConvertToAChosenReport) {
  WriteFile(journal, GoldenJournal());
  const auto chosen = folder.path() / "shift.txt";
  const ToolRun run = Run({"convert", journal.string(), "--output", chosen.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(chosen), Lines(GoldenReportLines()));
}

// A journal made of the header and the golden records alone, not GoldenJournal(), still converts
// those records but exits 7 with the generic failure line.
TEST_F(LmkJournalTest, PartialJournalExitsWithItsCode) {
  WriteFile(journal, JournalHeader() + Lines(GoldenRecords()));
  const ToolRun run = Run({"convert", journal.string()});
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "lmk-journal: Операция не выполнена (код 7)\n");
  // The converted lines stay on disk, followed by one extra "Bad" line, so a failed convert does
  // not remove what it already wrote.
  EXPECT_EQ(ReadFile(report), Lines(GoldenReportLines()) + "Bad\r\n");
}

// Reports for shifts 42 to 44 are in the folder and no --range is given; the summary gathers all
// three. --shift accepts the zero-padded "0045".
TEST_F(LmkJournalTest, SummaryJoinsTheShiftsFound) {
  for (int shift = 42; shift <= 44; ++shift) WriteShiftReport(folder.path(), shift, {ReportLine(1, shift)});
  const ToolRun run = Run({"summary", "--folder", folder.path().string(), "--terminal", "0012", "--shift", "0045",
                           "--state", "0"});
  EXPECT_EQ(run.status, 0);
  // The summary is named after the --terminal value plus "_lmk.rep" and is written into --folder.
  const auto summary = folder.path() / "0012_lmk.rep";
  EXPECT_EQ(run.out, summary.string() + "\n");
  // The header is "#", the terminal 12 without leading zeros, and the first shift 42. Each
  // report's line, written there as record 1, comes out renumbered 1, 3 and 5. After each one
  // comes an added line numbered 2, 4 or 6 whose fields include the terminal and two consecutive
  // shift numbers.
  EXPECT_EQ(ReadFile(summary),
            "#\r\n12\r\n42\r\n" + Lines({ReportLine(1, 42), "2;05.03.2009;14:20:00;61;12;43;3;42;12;0.00;0.000;0.00;",
                                         ReportLine(3, 43), "4;05.03.2009;14:20:00;61;12;44;3;43;12;0.00;0.000;0.00;",
                                         ReportLine(5, 44), "6;05.03.2009;14:20:00;61;12;45;3;44;12;0.00;0.000;0.00;"}));
}

// With --range 44-44 only shift 44 is taken, and the header's shift becomes 44. Unlike the run
// above, no added line follows the report line in this run (--state 1).
TEST_F(LmkJournalTest, SummaryOfAChosenRange) {
  for (int shift = 42; shift <= 44; ++shift) WriteShiftReport(folder.path(), shift, {ReportLine(1, shift)});
  const ToolRun run = Run({"summary", "--folder", folder.path().string(), "--terminal", "0012", "--shift", "44",
                           "--state", "1", "--range", "44-44"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(folder.path() / "0012_lmk.rep"), "#\r\n12\r\n44\r\n" + Lines({ReportLine(1, 44)}));
}

// Every way lmk-journal fails: its status, nothing on stdout, and exactly what it says.
struct JournalFailure {
  std::string name;
  // Called with the folder path before the run to put the files this case needs in place; Nothing
  // leaves the folder empty.
  void (*setUp)(const std::filesystem::path& folder);
  std::vector<std::string> arguments;  // run in the folder
  // 64 marks a usage error, and the test then also requires the journal to be byte-for-byte
  // unchanged.
  int status;
  std::string err;
  bool interrupted = false;  // Ctrl-C before any work
};

// Google Test calls this to print the parameter in failure messages, so only the case name appears
// there.
void PrintTo(const JournalFailure& f, std::ostream* os) { *os << f.name; }

void Nothing(const std::filesystem::path&) {}
void Journal(const std::filesystem::path& folder) { WriteFile(folder / "00120045.lmk", GoldenJournal()); }
void PartialJournal(const std::filesystem::path& folder) {
  // The golden journal under a .prt extension; the PartialJournal case expects a structure error
  // for this file.
  WriteFile(folder / "00120045.prt", GoldenJournal());
}
// A shift report whose shift number is longer than any the summary can write.
void LongShiftNumber(const std::filesystem::path& folder) {
  // Writes "#", terminal 12 and a seven-digit shift as lines, giving the summary's InternalError
  // case its input.
  WriteFile(folder / "00120044.rep", Lines({"#", "12", "1234567"}));
}
// A folder occupying the default report path 00120045.rep, so convert cannot create the report as
// a file.
void JournalAndReportFolder(const std::filesystem::path& folder) {
  Journal(folder);
  std::filesystem::create_directory(folder / "00120045.rep");
}
void ShiftReport44(const std::filesystem::path& folder) { WriteShiftReport(folder, 44, {ReportLine(1, 44)}); }
// A folder occupying the summary's output path, next to a valid shift-44 report, so the summary
// fails only when it writes.
void SummaryFolder(const std::filesystem::path& folder) {
  ShiftReport44(folder);
  std::filesystem::create_directory(folder / "0012_lmk.rep");
}

// Every usage error has this two-line form: the reason, then a pointer to --help.
std::string JournalUsage(const std::string& reason) {
  return "lmk-journal: " + reason + "\nПодробнее: lmk-journal --help\n";
}

// Printed last by every status-7 case after its specific cause; NoShiftClosedYet prints only this
// line.
const std::string kNotDone = "lmk-journal: Операция не выполнена (код 7)\n";

class LmkJournalFailure : public LmkJournalTest, public ::testing::WithParamInterface<JournalFailure> {};

TEST_P(LmkJournalFailure, ExitsWithItsStatusAndSaysWhy) {
  const JournalFailure& f = GetParam();
  f.setUp(folder.path());
  // Read before the run, so a usage error that created, changed or removed the journal is caught.
  // Where setup wrote no journal, both reads find no file and compare equal.
  const auto journalBefore = ReadFile(journal);
  // Cases marked interrupted are run through RunToolInterrupted instead of the plain run.
  const ToolRun run = f.interrupted ? RunToolInterrupted(LMK_JOURNAL_TOOL, f.arguments, folder.path())
                                    : Run(f.arguments);
  EXPECT_EQ(run.status, f.status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, f.err);
  if (f.status == 64) {
    EXPECT_EQ(ReadFile(journal), journalBefore) << "a usage error touches no file";
  }
}

// Ends with "--shift", so the first word passed to Summary becomes the shift value.
const std::vector<std::string> kSummary = {"summary", "--folder", ".", "--terminal", "0012", "--shift"};

// Takes the extra words by value and appends them to a copy of kSummary, leaving the shared vector
// untouched.
std::vector<std::string> Summary(std::vector<std::string> more) {
  std::vector<std::string> arguments = kSummary;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// ParamName names each instance after the case's name field. The arguments run inside the folder,
// so relative names refer to the files the setup wrote.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LmkJournalFailure,
    ::testing::Values(
        JournalFailure{"InternalError", LongShiftNumber, Summary({"44", "--state", "0", "--range", "44-44"}), 6,
                "lmk-journal: Внутренняя ошибка (код 6)\n"},
        JournalFailure{"MissingJournal", Nothing, {"convert", "00120045.lmk"}, 7,
                "lmk-journal: Не могу открыть файл (00120045.lmk): нет такого файла или папки\n" + kNotDone},
        JournalFailure{"JournalUnderAFile", Journal, {"convert", "00120045.lmk/00120045.lmk"}, 7,
                "lmk-journal: Не могу открыть файл (00120045.lmk/00120045.lmk): часть пути - не папка\n" + kNotDone},
        JournalFailure{"UnwritableReport", Journal, {"convert", "00120045.lmk", "--output", "missing/00120045.rep"}, 7,
                "lmk-journal: Не могу создать файл (missing/00120045.rep): нет папки missing\n" + kNotDone},
        JournalFailure{"ReportIsAFolder", JournalAndReportFolder, {"convert", "00120045.lmk"}, 7,
                "lmk-journal: Не могу создать файл (00120045.rep): это папка, а не файл\n" + kNotDone},
        JournalFailure{"JournalWithoutExtension", Nothing, {"convert", "noext"}, 7,
                "lmk-journal: Неверное имя файла ЭЖ (noext): нужно расширение из трёх символов, например .lmk\n" +
                    kNotDone},
        JournalFailure{"PartialJournal", PartialJournal, {"convert", "00120045.prt"}, 7,
                "lmk-journal: Ошибка структуры исходного файла (00120045.prt)\n" + kNotDone},
        JournalFailure{"SummaryShiftMissingInTheRange", ShiftReport44, Summary({"45", "--state", "0", "--range", "43-45"}), 7,
                "lmk-journal: Не могу открыть файл (./00120043.rep): нет такого файла или папки\n" + kNotDone},
        JournalFailure{"SummaryIntoAFolder", SummaryFolder, Summary({"45", "--state", "0", "--range", "44-44"}), 7,
                "lmk-journal: Не могу cоздать файл (./0012_lmk.rep): это папка, а не файл\n" + kNotDone},
        JournalFailure{"SummaryWithoutFiles", Nothing, Summary({"0045", "--state", "0"}), 7,
                "lmk-journal: Нет файлов для обработки\n" + kNotDone},
        JournalFailure{"NoShiftClosedYet", Nothing, Summary({"0", "--state", "0"}), 7, kNotDone},
        JournalFailure{"InterruptedByCtrlC", Journal, {"convert", "00120045.lmk"}, 8,
                "lmk-journal: Операция прервана (код 8)\n", true},
        JournalFailure{"NoCommand", Nothing, {}, 64, JournalUsage("не указана команда")},
        JournalFailure{"UnknownCommand", Nothing, {"explode"}, 64, JournalUsage("неизвестная команда explode")},
        JournalFailure{"ConvertWithoutJournal", Nothing, {"convert"}, 64, JournalUsage("convert: нужен один файл ЭЖ")},
        JournalFailure{"ConvertOfTwoJournals", Nothing, {"convert", "a.lmk", "b.lmk"}, 64,
                JournalUsage("convert: нужен один файл ЭЖ")},
        JournalFailure{"MisspeltOption", Nothing, {"convert", "a.lmk", "--outptu", "x"}, 64,
                JournalUsage("неизвестный параметр --outptu")},
        JournalFailure{"OptionWithoutValue", Nothing, {"convert", "a.lmk", "--output"}, 64, JournalUsage("--output: не указано значение")},
        JournalFailure{"OptionWithItsValueJoinedTwice", Nothing, {"convert", "a.lmk", "--output=x", "--output=y"}, 64,
                JournalUsage("--output указан дважды")},
        JournalFailure{"OptionTwice", Nothing, {"convert", "a.lmk", "--output", "x", "--output", "y"}, 64,
                JournalUsage("--output указан дважды")},
        JournalFailure{"ReportOverJournal", Journal, {"convert", "00120045.lmk", "--output", "./00120045.lmk"}, 64,
                JournalUsage("отчёт записался бы поверх ЭЖ")},
        JournalFailure{"SummaryWithAWord", Nothing, {"summary", "x", "--folder", "."}, 64,
                JournalUsage("summary принимает только параметры")},
        JournalFailure{"SummaryMissingOptions", Nothing, {"summary", "--folder", "."}, 64,
                JournalUsage("summary: нужны --folder, --terminal, --shift и --state")},
        JournalFailure{"TerminalNotAPlainName", Nothing,
                {"summary", "--folder", ".", "--terminal", "../0012", "--shift", "1", "--state", "0"}, 64,
                JournalUsage("--terminal: нужно простое имя, без папок")},
        JournalFailure{"ShiftPastTheLast", Nothing, Summary({"65536", "--state", "0"}), 64,
                JournalUsage("--shift: нужен номер смены до 65535")},
        JournalFailure{"StateOfTwoCharacters", Nothing, Summary({"1", "--state", "00"}), 64,
                JournalUsage("--state: нужен один символ")},
        JournalFailure{"RangeBackwards", Nothing, Summary({"1", "--state", "0", "--range", "5-4"}), 64,
                JournalUsage("--range: нужно N-M, 1 <= N <= M <= 65535")}),
    ParamName<JournalFailure>);

// The help text must show the convert synopsis and list each exit status 0, 6, 7, 8 and 64 at the
// start of an indented line.
TEST_F(LmkJournalTest, HelpAndVersion) {
  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("lmk-journal convert JOURNAL [--output REPORT]"), std::string::npos);
  for (const char* status : {"\n  0   ", "\n  6   ", "\n  7   ", "\n  8   ", "\n  64  "}) {
    EXPECT_NE(help.out.find(status), std::string::npos) << "exit status" << status;
  }
  // --help after other, even unusable, arguments still prints the same help, so it takes
  // precedence over parsing the rest.
  EXPECT_EQ(Run({"convert", "x.lmk", "--output", "y", "--help"}).out, help.out) << "--help anywhere";
  EXPECT_EQ(Run({"--version"}).status, 0);
}

// The joined --output=PATH form works and may come before the journal argument.
TEST_F(LmkJournalTest, OptionWithItsValueJoined) {
  WriteFile(journal, GoldenJournal());
  const auto chosen = folder.path() / "shift.txt";
  const ToolRun run = Run({"convert", "--output=" + chosen.string(), journal.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, chosen.string() + "\n");
  EXPECT_EQ(ReadFile(chosen), Lines(GoldenReportLines()));
}

}  // namespace
}  // namespace lmk::test
