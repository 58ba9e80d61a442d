#include <gtest/gtest.h>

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

TEST_F(LmkJournalTest, MessagesComeInUtf8) {
  const auto partial = folder.path() / "00120045.prt";
  WriteFile(partial, GoldenJournal());
  const ToolRun run = Run({"convert", partial.string()});
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.err, "lmk-journal: Ошибка структуры исходного файла \n(" + partial.string() +
                         ")\nlmk-journal: Операция не выполнена (code 7)\n");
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

TEST_F(LmkJournalTest, SummaryWithoutFiles) {
  const ToolRun run = Run({"summary", "--folder", folder.path().string(), "--terminal", "0012", "--shift", "0045",
                           "--state", "0"});
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.err, "lmk-journal: Нет файлов для обработки\nlmk-journal: Операция не выполнена (code 7)\n");
}

TEST_F(LmkJournalTest, UsageErrorsAreNotResultCodes) {
  WriteFile(journal, GoldenJournal());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"explode"}, {"convert"}, {"convert", "a.lmk", "--outptu", "x"},
        {"summary", "--folder", "."}, {"convert", journal.string(), "--output", journal.string()}, {"summary", "--folder", ".", "--terminal", "../0012", "--shift", "1", "--state", "0"},
        {"summary", "--folder", ".", "--terminal", "0012", "--shift", "1", "--state", "0", "--range", "5-4"}}) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 64) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
  EXPECT_EQ(ReadFile(journal), GoldenJournal());
}

TEST_F(LmkJournalTest, HelpAndVersion) {
  const ToolRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("lmk-journal convert JOURNAL [--output REPORT]"), std::string::npos);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
  EXPECT_EQ(Run({"--version"}).status, 0);
}

}  // namespace
}  // namespace lmk::test
