/*
 * Tests the two group 14 file operations. One converts a chosen journal into a .rep report beside
 * it. The other asks the terminal for its number and latest shift, then joins that range's shift
 * reports into a summary. FakeJournalInfo stands in for that request and records whether the port
 * was open when asked. ReportOperations wraps a catalogue of group 14 alone so BitBtn5 can drive
 * the dispatch. Tests cover cancel, missing and refused files, abort through BitBtn6 while events
 * are pumped, the confirmation question, a range edited while the question is open, and the ways
 * the summary ends before the question.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"
#include "file_work_progress.h"
#include "journal_fixtures.h"
#include "test_catalogue.h"
#include "journal_reports.h"
#include "report_entries.h"
#include "report_handlers.h"
#include "result_messages.h"
#include "shift_reports.h"
#include "table_groups.h"
#include "texts.h"

namespace lmk::test {
namespace {

// The journal-information reply, and what the port looked like when it was asked for.
class FakeJournalInfo : public JournalInfoSource {
 public:
  // Counts calls, notes whether the port was open when asked, and copies the set reply into info
  // before returning the set result.
  ResultCode RequestJournalInfo(Service& service, TerminalShift& info) override {
    ++calls;
    portOpenWhenAsked = service.port.IsOpen();
    info = reply;
    return result;
  }

  // Terminal 0012 and shift 0045 by default, matching the journal name 00120045 and the shift
  // reports 42 to 45 written below.
  TerminalShift reply{"0012", "0045", '0'};
  ResultCode result = kOk;
  int calls = 0;
  bool portOpenWhenAsked = false;
};

// A catalogue of group 14 alone, the summary asking `source`.
class ReportOperations {
 public:
  // The catalogue holds ReportGroup(source) alone, so BitBtn5 with group kFileOperations reaches
  // operations built on this source.
  explicit ReportOperations(JournalInfoSource& source) : catalogue_({ReportGroup(source)}) {}
  operator const Catalogue&() const { return catalogue_; }

 private:
  Catalogue catalogue_;
};

class ReportWindowTest : public ConsoleTest {
 protected:
  // Creates the el_gurnal folder the operations look in, under the fixture's folder.
  void SetUp() override {
    Start();
    std::filesystem::create_directory(journals);
  }

  std::filesystem::path journals = folder.path() / "el_gurnal";
};

class ConvertOperationTest : public ReportWindowTest {
 protected:
  std::filesystem::path journal = journals / "00120045.lmk";
  std::filesystem::path report = journals / "00120045.rep";
};

// No file is queued, so the file dialog is cancelled: kNotDone, one request pointed at the journal
// folder, and no message.
TEST_F(ConvertOperationTest, OffersTheJournalFolderAndCancelIsNotDone) {
  EXPECT_EQ(ConvertJournal(service), kNotDone);
  ASSERT_EQ(dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(dialogs.fileRequests()[0].folder, journals);
  EXPECT_TRUE(dialogs.messages().empty());
}

// A chosen but absent file also ends kNotDone, with no message and no report.
TEST_F(ConvertOperationTest, MissingFileIsNotDoneWithoutAMessage) {
  dialogs.ChooseNextFile(journal);
  EXPECT_EQ(ConvertJournal(service), kNotDone);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_FALSE(std::filesystem::exists(report));
}

// The report is written beside the journal with the same stem. No message appears here; the
// success text comes from the dispatch, as the button test below shows.
TEST_F(ConvertOperationTest, WritesTheReportBesideTheJournal) {
  WriteFile(journal, GoldenJournal());
  dialogs.ChooseNextFile(journal);
  EXPECT_EQ(ConvertJournal(service), kOk);
  EXPECT_EQ(ReadFile(report), Lines(GoldenReportLines()));
  EXPECT_TRUE(dialogs.messages().empty());
}

// A .prt name is refused as the wrong structure, and the message names the file.
TEST_F(ConvertOperationTest, RefusedNameShowsItsMessage) {
  const auto partial = journals / "00120045.prt";
  WriteFile(partial, GoldenJournal());
  dialogs.ChooseNextFile(partial);
  EXPECT_EQ(ConvertJournal(service), kNotDone);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FileMessage(kWrongStructureText, partial)});
}

// Abort is pressed on every pump, so the report holds only its header lines and the aborted line,
// and the flag is cleared on the way out.
TEST_F(ConvertOperationTest, AbortPressedWhileEventsRun) {
  WriteFile(journal, GoldenJournal());
  dialogs.ChooseNextFile(journal);
  pump.OnPump([this](std::uint64_t) { BitBtn6Click(service); });
  EXPECT_EQ(ConvertJournal(service), kAborted);
  EXPECT_EQ(ReadFile(report), "#\r\n12\r\n45\r\n" + kAbortedLine + "\r\n");
  EXPECT_EQ(service.session.AbortFlag, 0);
}

// The window's progress on a clock that moves on by `stepMs` with every block of lines, as
// a conversion on a slow disk would.
class SlowWork : public FileWorkProgress {
 public:
  SlowWork(Service& service, VirtualClock& clock, std::uint32_t stepMs)
      : FileWorkProgress(service.progress, service.pump), clock_(clock), stepMs_(stepMs) {}
  // Advances the virtual clock before the base KeepAlive, so each block of lines costs stepMs of
  // virtual time.
  void KeepAlive() override {
    clock_.Advance(stepMs_);
    FileWorkProgress::KeepAlive();
  }

 private:
  VirtualClock& clock_;
  std::uint32_t stepMs_;
};

// Builds fifty receipts of the first five golden records each, plus a trailing line. A silent
// conversion of the same text first gives the whole report to compare prefixes against. Abort
// comes on the third pump round, with 10 ms passing per block.
TEST_F(ConvertOperationTest, AbortPressedMidWayEndsTheReportBetweenReceipts) {
  std::vector<std::string> records;
  for (int receipt = 0; receipt < 50; ++receipt) {
    const auto first = GoldenRecords();
    records.insert(records.end(), first.begin(), first.begin() + 5);
  }
  const std::string text = JournalHeader() + Lines(records) + "000251\r\n";
  WriteFile(journal, text);
  std::string whole;
  SilentProgress silent;
  ASSERT_EQ(ConvertJournalText(text, journal, whole, silent).code, kOk);

  pump.OnPump([this](std::uint64_t rounds) {
    if (rounds == 3) BitBtn6Click(service);
  });
  SlowWork progress(service, clock, 10);
  EXPECT_EQ(ConvertJournal(journal, report, progress, service.session.AbortFlag).code, kAborted);

  const std::string written = ReadFile(report).value_or("");
  const std::string interrupt = kAbortedLine + "\r\n";
  ASSERT_TRUE(written.ends_with(interrupt));
  const std::string before = written.substr(0, written.size() - interrupt.size());
  EXPECT_TRUE(whole.starts_with(before));
  // Heard mid-way, after whole receipts: what came before ends with a receipt's last line.
  EXPECT_GT(before.size(), std::string("#\r\n12\r\n45\r\n").size());
  EXPECT_LT(before.size(), whole.size());
  // Searching from size − 3 skips the final CRLF, so rfind finds the one before it, and +2 gives
  // the start of the last line.
  const auto lastLine = before.rfind("\r\n", before.size() - 3) + 2;
  EXPECT_NE(before.find(";55;", lastLine), std::string::npos) << before.substr(lastLine);
}

// A link to its own name makes a loop that cannot be opened. symlink_status checks that not even a
// dangling report link was left.
TEST_F(ConvertOperationTest, JournalThatCannotBeLookedAtIsNamed) {
  std::filesystem::create_symlink(journal.filename(), journal);  // a loop of links
  dialogs.ChooseNextFile(journal);
  EXPECT_EQ(ConvertJournal(service), kNotDone);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{FileMessage(kCannotOpenText, journal)});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(report)));
}

// Entry 0 of group 14 through BitBtn5 converts the journal, shows the success message and never
// opens the port.
TEST_F(ConvertOperationTest, ThroughTheButtonTheResultMessageFollows) {
  WriteFile(journal, GoldenJournal());
  dialogs.ChooseNextFile(journal);
  FakeJournalInfo source;
  ReportOperations operations(source);
  service.state.TableGroup = kFileOperations;
  service.form.ts_nom_kkm.selected = 0;
  const int opensBefore = line.opens();
  BitBtn5Click(service, operations);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{*ResultMessage(kOk)});
  EXPECT_EQ(line.opens(), opensBefore);
}

class SummaryOperationTest : public ReportWindowTest {
 protected:
  void SetUp() override {
    ReportWindowTest::SetUp();
    // Shift reports 42 to 45 for terminal 0012, one line each.
    for (int shift = 42; shift <= 45; ++shift) WriteShiftReport(journals, shift, {ReportLine(1, shift)});
  }
  // Reads the summary file for terminal 0012; tests treat an empty optional as no file written.
  std::optional<std::string> Summary() const { return ReadFile(SummaryFileName(journals, "0012")); }

  FakeJournalInfo source;
};

// The port is opened once to ask the terminal and is closed before the summary is built. The range
// 42 to 45 found is joined and the value field is cleared. Label8 and Label9 keep the terminal and
// shift captions while hidden.
TEST_F(SummaryOperationTest, JoinsTheRangeFoundAfterTheQuestion) {
  const int opensBefore = line.opens();
  EXPECT_EQ(BuildSummaryReport(service, source), kOk);
  EXPECT_TRUE(source.portOpenWhenAsked);
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(line.opens(), opensBefore + 1);
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text, kRunQuestion.str());
  EXPECT_EQ(dialogs.questions()[0].title, texts::kQuestionTitle.str());
  EXPECT_TRUE(dialogs.messages().empty());
  const auto summary = Summary();
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->substr(0, 11), "#\r\n12\r\n42\r\n");
  EXPECT_NE(summary->find("45;12;0.00;0.000;0.00;\r\n"), std::string::npos);
  EXPECT_EQ(service.form.Edit1.caption, "");
  EXPECT_EQ(service.state.ValueText, "");
  EXPECT_FALSE(service.form.Label8.visible);
  EXPECT_FALSE(service.form.Label9.visible);
  EXPECT_EQ(service.form.Label8.caption, texts::kTerminalLabel + "0012");
  EXPECT_EQ(service.form.Label9.caption, kShiftLabel + "45");
}

// Declining shows the found range in the value field, hides the abort button and Label5, and
// writes nothing.
TEST_F(SummaryOperationTest, DeclinedShowsTheRangeAndWritesNothing) {
  dialogs.AnswerNext(false);
  service.form.BitBtn6.visible = service.form.Label5.visible = true;
  EXPECT_EQ(BuildSummaryReport(service, source), kNotDone);
  EXPECT_EQ(service.form.Edit1.caption, "42-45");
  EXPECT_TRUE(service.form.Edit1.visible);
  EXPECT_FALSE(service.form.BitBtn6.visible);
  EXPECT_FALSE(service.form.Label5.visible);
  EXPECT_FALSE(Summary());
}

// Changes the value field while the question is open, as the engineer could.
class EditingDialogs : public ScriptedDialogs {
 public:
  // Types the range into the value field while Ask is open, before the scripted answer is given.
  bool Ask(const std::string& text, const std::string& title) override {
    if (service) Edit1Change(*service, range);
    return ScriptedDialogs::Ask(text, title);
  }
  Service* service = nullptr;
  std::string range;
};

class EditedRangeTest : public SummaryOperationTest {
 protected:
  EditingDialogs editing;
  // A second service on the same line and pump, but with the editing dialogs.
  Service editedService{line, pump, editing};
};

// Copying the state makes editedService start where the fixture's service stands. The range typed
// during the question wins over the found 42-45; an unfinished "45-" ends kNotDone with no
// message.
TEST_F(EditedRangeTest, TheRangeIsReadBackFromTheValueField) {
  editedService.state = service.state;
  editing.service = &editedService;
  editing.range = "44-45";
  EXPECT_EQ(BuildSummaryReport(editedService, source), kOk);
  EXPECT_EQ(Summary()->substr(0, 11), "#\r\n12\r\n44\r\n");

  editing.range = "45-";
  EXPECT_EQ(BuildSummaryReport(editedService, source), kNotDone);
  EXPECT_TRUE(editing.messages().empty());
}

struct SummaryRefusalCase {
  std::string name;
  std::set<int> ports;
  TerminalShift reply;
  ResultCode sourceResult;
  ResultCode result;
  std::vector<std::string> messages;
};

class SummaryRefusalTest : public SummaryOperationTest, public ::testing::WithParamInterface<SummaryRefusalCase> {};

// Each refusal must end before any question, with the port closed and no summary.
TEST_P(SummaryRefusalTest, EndsBeforeTheQuestion) {
  const auto& c = GetParam();
  line.SetPresentPorts(c.ports);
  source.reply = c.reply;
  source.result = c.sourceResult;
  EXPECT_EQ(BuildSummaryReport(service, source), c.result);
  EXPECT_EQ(dialogs.messages(), c.messages);
  EXPECT_TRUE(dialogs.questions().empty());
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_FALSE(Summary());
}

// Absent ports give kInternalError with the port failure message. A source that does not answer,
// or that ends kNotDone with shift 0000, passes its code on. Shift 47 has no reports around it. A
// terminal number of ../1 and a shift of 00x5 end as silent internal errors.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SummaryRefusalTest,
    ::testing::Values(
        SummaryRefusalCase{"PortFails", {}, {"0012", "0045", '0'}, kOk, kInternalError, {PortFailureMessage()}},
        SummaryRefusalCase{"NoAnswer", {1}, {"0012", "0045", '0'}, kNoAnswer, kNoAnswer, {}},
        SummaryRefusalCase{"NoShiftClosed", {1}, {"0012", "0000", '0'}, kNotDone, kNotDone, {}},
        SummaryRefusalCase{"NoFilesAroundTheShift", {1}, {"0012", "0047", '0'}, kOk, kNotDone, {kNoFilesText.str()}},
        SummaryRefusalCase{"TerminalLeavesTheFolder", {1}, {"../1", "0045", '0'}, kOk, kInternalError, {}},
        SummaryRefusalCase{"ShiftNotANumber", {1}, {"0012", "00x5", '0'}, kOk, kInternalError, {}}),
    ParamName<SummaryRefusalCase>);

// With abort on every pump, the summary ends with the aborted line, the flag is cleared, and the
// value field and Label9 are reset.
TEST_F(SummaryOperationTest, AbortPressedWhileEventsRun) {
  pump.OnPump([this](std::uint64_t) { BitBtn6Click(service); });
  EXPECT_EQ(BuildSummaryReport(service, source), kAborted);
  const std::string summary = Summary().value_or("");
  EXPECT_EQ(summary.substr(summary.size() - kAbortedLine.size - 2), kAbortedLine + "\r\n");
  EXPECT_NE(summary.find(";61;"), std::string::npos);  // shift 42 was joined first
  EXPECT_EQ(service.session.AbortFlag, 0);
  EXPECT_EQ(service.form.Edit1.caption, "");
  EXPECT_FALSE(service.form.Label9.visible);
}

TEST_F(SummaryOperationTest, SummaryThatCannotBeCreated) {
  // A directory with the summary's name blocks creating the file, and the message names it.
  std::filesystem::create_directory(SummaryFileName(journals, "0012"));
  EXPECT_EQ(BuildSummaryReport(service, source), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{FileMessage(kSummaryCannotCreateText, SummaryFileName(journals, "0012"))});
  EXPECT_EQ(service.form.Edit1.caption, "");
}

// The entries group 14 exports are the ones the window lists, in its order, with the group's
// buttons.
TEST(ReportEntriesTest, AreTheEntriesTheWindowLists) {
  // Each exported entry must carry group 14's read, write, run and start buttons and take no
  // value. Captions must match the catalogue's list, and the operations come in convert, summary
  // order.
  std::vector<std::string> captions;
  std::vector<ReportOperation> operations;
  for (const auto& entry : ReportEntries()) {
    captions.push_back(entry.caption);
    operations.push_back(entry.operation);
    const GroupButtons group = FindTableGroup(kFileOperations)->buttons;
    EXPECT_EQ(std::tie(entry.buttons.read, entry.buttons.write, entry.buttons.run, entry.buttons.start),
              std::tie(group.read, group.write, group.run, group.start));
    EXPECT_FALSE(entry.takesValue);
  }
  EXPECT_EQ(captions, TestCatalogue().catalogue().Captions(kFileOperations, 0));
  EXPECT_EQ(operations, (std::vector{ReportOperation::kConvertJournal, ReportOperation::kBuildSummary}));
}

}  // namespace
}  // namespace lmk::test
