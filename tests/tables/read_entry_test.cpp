/*
 * Checks reading one table entry with the read button on TablesTest's in-process terminal. It
 * covers the request sent for each group and entry, how an answered value lands in Edit1 or the
 * nastr list, and what the window keeps after an answer for another entry, a refusal, a port that
 * does not open, malformed values and the barcode-layout entry. The cases call Connect, Choose,
 * AnswerNext and Read in that order, because AnswerNext only queues the data the terminal gives in
 * its next answer.
 */
#include "tables_fixture.h"

namespace lmk::test {
namespace {

using ReadEntryTest = TablesTest;

// One read request: the group and entry chosen and the five characters expected after the length
// byte of the 9-byte request.
struct ReadRequestCase {
  std::string name;
  int group;
  int entry;
  std::string request;  // command, "0", entry number
};

// Lets gtest print a case by its name alone.
void PrintTo(const ReadRequestCase& c, std::ostream* os) { *os << c.name; }

class ReadRequestTest : public TablesTest, public ::testing::WithParamInterface<ReadRequestCase> {};

TEST_P(ReadRequestTest, AsksForSettingNumberPlusOne) {
  Connect();
  Choose(GetParam().group, GetParam().entry);
  Read();
  // The last two digits are the setting number plus one, which need not match the entry number:
  // entry 29 of group 1 asks for 30, but entry 62 of group 8 asks for 38.
  EXPECT_EQ(Sent(), Request(9, GetParam().request));
  // A read opens the line only for its own exchange and leaves it closed afterwards.
  EXPECT_FALSE(line.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ReadRequestTest,
    ::testing::Values(ReadRequestCase{"LastOperator", 1, 29, "12030"},
                      ReadRequestCase{"TaxRate", 6, 0, "17001"},
                      ReadRequestCase{"ElectronicJournal", 8, 1, "40002"},
                      ReadRequestCase{"PassThrough", 8, 62, "40038"},
                      ReadRequestCase{"KeyZero", 9, 1, "42002"},
                      ReadRequestCase{"RegisterSetting1", 13, 1, "51002"}),
    CaseName<ReadRequestCase>);

struct ShownCase {
  std::string name;
  int group;
  int entry;
  std::string answer;  // entry number, then value
  std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownValueTest : public TablesTest, public ::testing::WithParamInterface<ShownCase> {};

// Each answer's first two characters echo the entry asked for, and the rest is the value the
// window shows.
TEST_P(ShownValueTest, PutsTheValueIntoTheEditField) {
  const auto& c = GetParam();
  Connect();
  Choose(c.group, c.entry);
  AnswerNext(c.answer);
  Read();
  EXPECT_EQ(service.form.Edit1.caption, c.shown);
  EXPECT_EQ(service.state.ValueText, c.shown);
  EXPECT_EQ(Shown(), std::vector<std::string>{kDone});
  auto expected = ConnectedWith({"Edit1", "BitBtn3", "BitBtn4"});
  // Groups up to 5 also show Label10 beside the editor.
  if (c.group <= 5) expected.insert("Label10");
  EXPECT_EQ(VisibleControls(service.form), expected);
}

// In "011800" the "01" is the entry and "1800" shows as 18.00, a rate kept in hundredths; "5"
// alone still shows as 0.05. Passwords lose leading zeros down to a single 0, key codes and text
// keep theirs (blanks included), and text past 40 characters is cut.
INSTANTIATE_TEST_SUITE_P(
    Values, ShownValueTest,
    ::testing::Values(ShownCase{"Rate1800", 6, 0, "011800", "18.00"},
                      ShownCase{"Rate5", 6, 0, "015", "0.05"},
                      ShownCase{"Rate0050", 6, 0, "010050", "0.50"},
                      ShownCase{"Rate0", 6, 0, "010000", "0.00"},
                      ShownCase{"PasswordOfZeros", 7, 0, "0100000000", "0"},
                      ShownCase{"PasswordWithLeadingZeros", 7, 3, "0400001230", "1230"},
                      ShownCase{"KeyCodeAsRead", 9, 1, "02007", "007"},
                      ShownCase{"TextWithBlanksAsRead", 2, 0, "01 " + cp1251("Молоко") + " ",
                                " " + cp1251("Молоко") + " "},
                      ShownCase{"TextCutTo40", 4, 13, "14" + std::string(40, 'A') + "BCDEF",
                                std::string(40, 'A')}),
    CaseName<ShownCase>);

// The answer echoes entry 01 rather than the entry asked for, so the read ends as an internal
// error and the typed text stays in both Edit1 and ValueText.
TEST_F(ReadEntryTest, AnswerForAnotherEntryChangesNoEditor) {
  Connect();
  Choose(1, 1);
  Edit1Change(service, cp1251("Прежнее"));
  AnswerNext("01" + cp1251("Иванов"));
  Read();
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Внутренняя ошибка")});
  EXPECT_EQ(service.state.ValueText, cp1251("Прежнее"));
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Прежнее"));
  EXPECT_EQ(VisibleControls(service.form),
            ConnectedWith({"Edit1", "Label10", "BitBtn3", "BitBtn4"}));
}

// A CAN refusal shows the not-done message, keeps the typed value and the controls, and leaves the
// line closed; the \r is part of the expected message text.
TEST_F(ReadEntryTest, RefusalIsReportedAndTheWindowRestored) {
  Connect();
  Choose(3, 2);
  Edit1Change(service, "kept");
  terminal.faults().refuseNext = sim::kCan;
  Read();
  const std::string refused = cp1251(
      "Не выполнено (неверные данные, недопустимое состояние ЛМК \rили нет запрошенных данных)");
  EXPECT_EQ(Shown(), std::vector<std::string>{refused});
  EXPECT_EQ(service.state.ValueText, "kept");
  EXPECT_EQ(VisibleControls(service.form),
            ConnectedWith({"Edit1", "Label10", "BitBtn3", "BitBtn4"}));
  EXPECT_FALSE(line.IsOpen());
}

// With no ports present, both the read and the write of groups 1 and 13 show the port error and
// leave the visible controls exactly as they were.
TEST_F(ReadEntryTest, PortThatDoesNotOpenLeavesTheWindowAsItWas) {
  Connect();
  for (const int group : {1, 13}) {
    Choose(group);
    line.SetPresentPorts({});
    const auto before = VisibleControls(service.form);
    for (const bool reading : {true, false}) {
      dialogs.Clear();
      if (reading) {
        Read();
      } else {
        Write("x");
      }
      EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
      EXPECT_EQ(VisibleControls(service.form), before);
    }
    // Sent() counts only bytes written after connecting, so an empty result means neither action
    // reached the line.
    EXPECT_TRUE(Sent().empty());
  }
}

// A group 8 entry and the editor its read brings up: list parts select in nastr, number parts fill
// Edit1, and a read-only number hides the write button.
struct TerminalReadCase {
  std::string name;
  int entry;
  std::string answer;
  std::set<std::string> shown;  // controls besides the connected window's
  std::string edit;
  int selected;
};

void PrintTo(const TerminalReadCase& c, std::ostream* os) { *os << c.name; }

class TerminalReadTest : public TablesTest,
                         public ::testing::WithParamInterface<TerminalReadCase> {};

TEST_P(TerminalReadTest, ShowsTheSettingInItsEditor) {
  const auto& c = GetParam();
  Connect();
  Choose(8, c.entry);
  AnswerNext(c.answer);
  Read();
  EXPECT_EQ(Shown(), std::vector<std::string>{kDone});
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith(c.shown));
  EXPECT_EQ(service.form.Edit1.caption, c.edit);
  EXPECT_EQ(service.form.nastr.selected, c.selected);
}

// "025" is entry 02 with value 5, selecting item 5. In "151045020" the entry is 15 and the value
// is "1045020", whose part-2 positions give "045". Entry 60's "3507" shows "07" with no BitBtn4.
INSTANTIATE_TEST_SUITE_P(
    Settings, TerminalReadTest,
    ::testing::Values(
        TerminalReadCase{"ListPart", 1, "025", {"nastr", "BitBtn3", "BitBtn4"}, "", 5},
        TerminalReadCase{"NumberPart", 17, "151045020", {"Edit1", "BitBtn3", "BitBtn4"}, "045", -1},
        TerminalReadCase{"ReadOnlyNumber", 60, "3507", {"Edit1", "BitBtn3"}, "07", -1}),
    CaseName<TerminalReadCase>);

// Model 6 hides the write button for entry 37 of group 13 until a read is tried; even a refused
// read brings BitBtn4 back, over an empty list.
TEST_F(ReadEntryTest, RegisterSettingCanBeWrittenOnceItsReadWasTried) {
  Connect(6);
  Choose(13, 37);
  ASSERT_FALSE(service.form.BitBtn4.visible);
  terminal.faults().refuseNext = sim::kCan;
  Read();
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"nastr", "BitBtn3", "BitBtn4"}));
  EXPECT_TRUE(service.form.nastr.items.empty());
}

// "02042" is entry 02 with value "042", which ValueText keeps as 42 for a later write.
TEST_F(ReadEntryTest, RegisterNumberReadIsTheValueToWriteBack) {
  Connect(250);
  Choose(13, 1);
  AnswerNext("02042");
  Read();
  EXPECT_EQ(Shown(), std::vector<std::string>{kDone});
  EXPECT_EQ(service.state.ValueText, "42");
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"Edit1", "BitBtn3", "BitBtn4"}));
}

// For model 4, entry 45's value is a reserve: the list holds only the reserve item and the read
// ends not done.
TEST_F(ReadEntryTest, ReservedRegisterEntryEndsNotDone) {
  Connect(4);
  Choose(13, 45);
  AnswerNext("46001");
  Read();
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Не выполнено")});
  EXPECT_EQ(service.form.nastr.items, std::vector<std::string>{cp1251("Резерв")});
}

// A value the window cannot show ends as an internal error and leaves the list empty.
TEST_F(ReadEntryTest, MalformedSettingValuesAreAnInternalError) {
  const struct {
    const char* name;
    int model;
    int group;
    int entry;
    std::string answer;
  } cases[] = {
      {"terminal digit outside its list", 250, 8, 1, "029"},
      {"terminal value too short for its layout", 250, 8, 17, "1510"},
      {"reserve of table C other than 0", 7, 13, 31, "32001"},
      {"choice beyond a two-item list", 250, 13, 2, "03003"},
  };
  // Each case reconnects so its model takes effect. The values fail in different ways: digit 9 is
  // beyond entry 1's list, "10" is too short for setting 14's layout, table C's reserve holds 1
  // instead of 0, and choice 3 is beyond a two-item list.
  for (const auto& c : cases) {
    Connect(c.model);
    Choose(c.group, c.entry);
    AnswerNext(c.answer);
    Read();
    EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Внутренняя ошибка")}) << c.name;
    EXPECT_TRUE(service.form.nastr.items.empty()) << c.name;
    EXPECT_EQ(service.form.nastr.selected, -1) << c.name;
  }
}

// Entry 61's value is two ten-character strings, handed to the barcode window while the main
// window is hidden. SaveReset resets and saves them, so a write with the reset strings follows the
// read, and only BitBtn3 remains besides the connected window.
TEST_F(ReadEntryTest, SavedBarcodeLayoutsAreWrittenBack) {
  Connect();
  Choose(8, 61);
  AnswerNext("37" "0123400000" "5555566666");
  Read();
  ASSERT_EQ(barcodeWindow.runs, 1);
  EXPECT_FALSE(barcodeWindow.mainWindowVisible);
  EXPECT_EQ(barcodeWindow.layoutsOpened, "0123400000");
  EXPECT_EQ(barcodeWindow.lengthsOpened, "5555566666");
  EXPECT_TRUE(service.form.windowVisible);
  EXPECT_EQ(Sent(), Then(Request(9, "40037"),
                         Request(31, "41036" "01" "1111111111" "5555555555")));
  EXPECT_EQ(Shown(), std::vector<std::string>{kDone});
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"BitBtn3"}));
}

TEST_F(ReadEntryTest, DiscardedBarcodeLayoutsEndSilently) {
  ScriptedBarcodeWindow discarding{Discard};
  Connect();
  Choose(8, 61);
  AnswerNext("37" "0123400000" "5555566666");
  // Clicks the read button directly so that this discarding window is used instead of the
  // fixture's SaveReset one.
  BitBtn3Click(service, discarding);
  EXPECT_EQ(discarding.runs, 1);
  // Discarding sends nothing after the read request, shows no message and shows the main window
  // again.
  EXPECT_EQ(Sent(), Request(9, "40037"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(service.form.windowVisible);
  EXPECT_EQ(VisibleControls(service.form), ConnectedWith({"BitBtn3"}));
}

}  // namespace
}  // namespace lmk::test
