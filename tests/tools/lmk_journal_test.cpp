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
  ToolRun Run(const std::vector<std::string>& arguments) {
    return RunTool(LMK_JOURNAL_TOOL, arguments, folder.path());
  }

  TempDir folder;
  std::filesystem::path journal = folder.path() / "00120045.lmk";
  std::filesystem::path report = folder.path() / "00120045.rep";
};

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

TEST_F(LmkJournalTest, PartialJournalExitsWithItsCode) {
  WriteFile(journal, JournalHeader() + Lines(GoldenRecords()));
  const ToolRun run = Run({"convert", journal.string()});
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "lmk-journal: Операция не выполнена (code 7)\n");
  EXPECT_EQ(ReadFile(report), Lines(GoldenReportLines()) + "Bad\r\n");
}

TEST_F(LmkJournalTest, SummaryJoinsTheShiftsFound) {
  for (int shift = 42; shift <= 44; ++shift) WriteShiftReport(folder.path(), shift, {ReportLine(1, shift)});
  const ToolRun run = Run({"summary", "--folder", folder.path().string(), "--terminal", "0012", "--shift", "0045",
                           "--state", "0"});
  EXPECT_EQ(run.status, 0);
  const auto summary = folder.path() / "0012_lmk.rep";
  EXPECT_EQ(run.out, summary.string() + "\n");
  EXPECT_EQ(ReadFile(summary),
            "#\r\n12\r\n42\r\n" + Lines({ReportLine(1, 42), "2;05.03.2009;14:20:00;61;12;43;3;42;12;0.00;0.000;0.00;",
                                         ReportLine(3, 43), "4;05.03.2009;14:20:00;61;12;44;3;43;12;0.00;0.000;0.00;",
                                         ReportLine(5, 44), "6;05.03.2009;14:20:00;61;12;45;3;44;12;0.00;0.000;0.00;"}));
}

TEST_F(LmkJournalTest, SummaryOfAChosenRange) {
  for (int shift = 42; shift <= 44; ++shift) WriteShiftReport(folder.path(), shift, {ReportLine(1, shift)});
  const ToolRun run = Run({"summary", "--folder", folder.path().string(), "--terminal", "0012", "--shift", "44",
                           "--state", "1", "--range", "44-44"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(folder.path() / "0012_lmk.rep"), "#\r\n12\r\n44\r\n" + Lines({ReportLine(1, 44)}));
}

// Every way lmk-journal fails: its status, nothing on stdout, and exactly what it says.
struct Failure {
  std::string name;
  void (*setUp)(const std::filesystem::path& folder);
  std::vector<std::string> arguments;  // run in the folder
  int status;
  std::string err;
  bool interrupted = false;  // Ctrl-C before any work
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

void Nothing(const std::filesystem::path&) {}
void Journal(const std::filesystem::path& folder) { WriteFile(folder / "00120045.lmk", GoldenJournal()); }
void PartialJournal(const std::filesystem::path& folder) {
  WriteFile(folder / "00120045.prt", GoldenJournal());
}
// A shift report whose shift number is longer than any the summary can write.
void LongShiftNumber(const std::filesystem::path& folder) {
  WriteFile(folder / "00120044.rep", Lines({"#", "12", "1234567"}));
}

std::string Usage(const std::string& reason) {
  return "lmk-journal: " + reason + "\nTry 'lmk-journal --help'.\n";
}

const std::string kNotDone = "lmk-journal: Операция не выполнена (code 7)\n";

class LmkJournalFailure : public LmkJournalTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(LmkJournalFailure, ExitsWithItsStatusAndSaysWhy) {
  const Failure& f = GetParam();
  f.setUp(folder.path());
  const auto journalBefore = ReadFile(journal);
  const ToolRun run = f.interrupted ? RunToolInterrupted(LMK_JOURNAL_TOOL, f.arguments, folder.path())
                                    : Run(f.arguments);
  EXPECT_EQ(run.status, f.status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, f.err);
  if (f.status == 64) {
    EXPECT_EQ(ReadFile(journal), journalBefore) << "a usage error touches no file";
  }
}

const std::vector<std::string> kSummary = {"summary", "--folder", ".", "--terminal", "0012", "--shift"};

std::vector<std::string> Summary(std::vector<std::string> more) {
  std::vector<std::string> arguments = kSummary;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, LmkJournalFailure,
    ::testing::Values(
        Failure{"InternalError", LongShiftNumber, Summary({"44", "--state", "0", "--range", "44-44"}), 6,
                "lmk-journal: Внутренняя ошибка (code 6)\n"},
        Failure{"MissingJournal", Nothing, {"convert", "00120045.lmk"}, 7,
                "lmk-journal: Не могу открыть файл \n(00120045.lmk)\n" + kNotDone},
        Failure{"UnwritableReport", Journal, {"convert", "00120045.lmk", "--output", "missing/00120045.rep"}, 7,
                "lmk-journal: Не могу создать файл \n(missing/00120045.rep)\n" + kNotDone},
        Failure{"PartialJournal", PartialJournal, {"convert", "00120045.prt"}, 7,
                "lmk-journal: Ошибка структуры исходного файла \n(00120045.prt)\n" + kNotDone},
        Failure{"SummaryWithoutFiles", Nothing, Summary({"0045", "--state", "0"}), 7,
                "lmk-journal: Нет файлов для обработки\n" + kNotDone},
        Failure{"NoShiftClosedYet", Nothing, Summary({"0", "--state", "0"}), 7, kNotDone},
        Failure{"InterruptedByCtrlC", Journal, {"convert", "00120045.lmk"}, 8,
                "lmk-journal: Операция прервана (code 8)\n", true},
        Failure{"NoCommand", Nothing, {}, 64, Usage("a command is needed")},
        Failure{"UnknownCommand", Nothing, {"explode"}, 64, Usage("unknown command explode")},
        Failure{"ConvertWithoutJournal", Nothing, {"convert"}, 64, Usage("convert takes one journal file")},
        Failure{"ConvertOfTwoJournals", Nothing, {"convert", "a.lmk", "b.lmk"}, 64,
                Usage("convert takes one journal file")},
        Failure{"MisspeltOption", Nothing, {"convert", "a.lmk", "--outptu", "x"}, 64,
                Usage("unknown option --outptu")},
        Failure{"OptionWithoutValue", Nothing, {"convert", "a.lmk", "--output"}, 64, Usage("--output needs a value")},
        Failure{"OptionTwice", Nothing, {"convert", "a.lmk", "--output", "x", "--output", "y"}, 64,
                Usage("--output given twice")},
        Failure{"ReportOverJournal", Journal, {"convert", "00120045.lmk", "--output", "./00120045.lmk"}, 64,
                Usage("the report would overwrite the journal")},
        Failure{"SummaryWithAWord", Nothing, {"summary", "x", "--folder", "."}, 64,
                Usage("summary takes options only")},
        Failure{"SummaryMissingOptions", Nothing, {"summary", "--folder", "."}, 64,
                Usage("summary needs --folder, --terminal, --shift and --state")},
        Failure{"TerminalNotAPlainName", Nothing,
                {"summary", "--folder", ".", "--terminal", "../0012", "--shift", "1", "--state", "0"}, 64,
                Usage("--terminal must be a plain name")},
        Failure{"ShiftPastTheLast", Nothing, Summary({"65536", "--state", "0"}), 64,
                Usage("--shift must be a shift number")},
        Failure{"StateOfTwoCharacters", Nothing, Summary({"1", "--state", "00"}), 64,
                Usage("--state must be one character")},
        Failure{"RangeBackwards", Nothing, Summary({"1", "--state", "0", "--range", "5-4"}), 64,
                Usage("--range must be N-M with 1 <= N <= M <= 65535")}),
    ParamName<Failure>);

TEST_F(LmkJournalTest, HelpAndVersion) {
  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("lmk-journal convert JOURNAL [--output REPORT]"), std::string::npos);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(Run({"--version"}).status, 0);
}

}  // namespace
}  // namespace lmk::test
