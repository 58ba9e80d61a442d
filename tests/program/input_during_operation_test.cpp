/*
 * Checks that while an operation started with BitBtn5 runs, user input arriving through the
 * handler table during the waits' event rounds is refused. Each case pairs an OperationKind, which
 * says how the operation is chosen, prepared and seen to be under way, with an Input; AllCases
 * crosses four operations with eight inputs. A pump callback gives the input once, at the first
 * round where the operation is under way, and records the window and state as text and the bytes
 * written, before and after. The operation must then end in success with the window given back; a
 * separate test shows the abort button is heard.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cp1251.h"
#include "form_controls.h"
#include "journal_fixtures.h"
#include "program_fixture.h"

namespace lmk::test {
namespace {

// Everything of the window and the state a refused input could change, as text.
std::string Described(const Service& service) {
  // Builds one string from each listed control's visibility, caption, selection and item count,
  // then the form flags and state numbers, then ValueText; two equal strings mean none of these
  // changed.
  const MainForm& form = service.form;
  std::string text;
  for (const Control* control :
       {&form.Edit1, &form.nastr, &form.typ_zag, &form.ts_nom_kkm, &form.com, &form.speed,
        &form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6,
        &form.Label7, &form.Label8, &form.Label9, &form.Label10, &form.BitBtn1, &form.BitBtn2,
        &form.BitBtn3, &form.BitBtn4, &form.BitBtn5, &form.BitBtn6, &form.BitBtn7, &form.BitBtn8,
        &form.BitBtn9, &form.BitBtn10}) {
    text += std::to_string(control->visible) + control->caption + std::to_string(control->selected) +
            std::to_string(control->items.size()) + "|";
  }
  const ServiceState& state = service.state;
  // The bools are widened to int so flags and numbers share one loop and one format.
  for (const int value : {int{form.closed}, int{form.windowVisible}, int{form.busy}, state.PortPosition,
                          state.BaudRate, state.TableGroup, state.EntryIndex, state.SettingNumber,
                          state.FieldNumber, service.session.AbortFlag}) {
    text += std::to_string(value) + ",";
  }
  return text + state.ValueText;
}

// The input controls shown that take input.
std::set<std::string> Offered(const MainForm& form) {
  // Member pointers name each input control once; static, so the table is built on the first call
  // only.
  static const std::pair<const char*, ControlRef> kInputs[] = {
      {"Edit1", &MainForm::Edit1},     {"nastr", &MainForm::nastr},     {"typ_zag", &MainForm::typ_zag},
      {"ts_nom_kkm", &MainForm::ts_nom_kkm}, {"com", &MainForm::com},  {"speed", &MainForm::speed},
      {"BitBtn1", &MainForm::BitBtn1}, {"BitBtn2", &MainForm::BitBtn2}, {"BitBtn3", &MainForm::BitBtn3},
      {"BitBtn4", &MainForm::BitBtn4}, {"BitBtn5", &MainForm::BitBtn5}, {"BitBtn6", &MainForm::BitBtn6},
      {"BitBtn7", &MainForm::BitBtn7}, {"BitBtn8", &MainForm::BitBtn8}, {"BitBtn9", &MainForm::BitBtn9},
      {"BitBtn10", &MainForm::BitBtn10}};
  std::set<std::string> offered;
  for (const auto& [name, control] : kInputs) {
    // A control counts only when visible and TakesInput says it accepts input.
    if ((form.*control).visible && TakesInput(form, control)) offered.insert(name);
  }
  return offered;
}

// One kind of operation: how it is chosen and prepared, and when it is under way.
struct OperationKind {
  std::string name;
  int groupIndex;
  int entryIndex;
  std::function<void(ConnectedProgram&)> prepare;
  std::function<bool(const ConnectedProgram&)> underWay;
};

// Writes a goods file built by GoodsFile(5) and queues it as the next file chosen; the load is
// under way once any byte has gone to the line.
const OperationKind kGoodsLoad{
    "GoodsLoad", 9, 0,
    [](ConnectedProgram& p) {
      std::filesystem::create_directories(p.folder.path() / "bd_tovar");
      WriteBytes(p.folder.path() / "bd_tovar" / "goods.tov", GoodsFile(5));
      p.dialogs.ChooseNextFile(p.folder.path() / "bd_tovar" / "goods.tov");
    },
    [](const ConnectedProgram& p) { return !p.line.written().empty(); }};

// Always under way, so the input is given at the very first event round.
const OperationKind kJournalConversion{
    "JournalConversion", 13, 0,
    [](ConnectedProgram& p) {
      std::filesystem::create_directories(p.folder.path() / "el_gurnal");
      WriteBytes(p.folder.path() / "el_gurnal" / "00120045.lmk", GoldenJournal());
      p.dialogs.ChooseNextFile(p.folder.path() / "el_gurnal" / "00120045.lmk");
    },
    [](const ConnectedProgram&) { return true; }};

// Needs no preparation; under way once the editor has been opened at least once and the line
// written to.
const OperationKind kGoodsEditorRequests{
    "GoodsEditorRequests", 9, 2, [](ConnectedProgram&) {},
    [](const ConnectedProgram& p) { return p.editor.openings > 0 && !p.line.written().empty(); }};

// Only queues the file path; nothing is written to it first.
const OperationKind kSettingsCopy{
    "SettingsCopy", 14, 0,
    [](ConnectedProgram& p) { p.dialogs.ChooseNextFile(p.folder.path() / "config" / "copy.cfg"); },
    [](const ConnectedProgram& p) { return !p.line.written().empty(); }};

// One input of the user, through the handler table.
struct Input {
  std::string name;
  std::function<void(ConnectedProgram&)> give;
};

// Each input goes through events as a click, choice or edit would, and its name becomes part of
// the test name.
const Input kInputs[] = {
    {"Group", [](ConnectedProgram& p) { p.events.Choose(p.service, "typ_zag", 0); }},
    {"Entry", [](ConnectedProgram& p) { p.events.Choose(p.service, "ts_nom_kkm", 1); }},
    {"Port", [](ConnectedProgram& p) { p.events.Choose(p.service, "com", 1); }},
    {"Baud", [](ConnectedProgram& p) { p.events.Choose(p.service, "speed", 0); }},
    {"Value", [](ConnectedProgram& p) { p.events.Edit(p.service, "1-3"); }},
    {"Exit", [](ConnectedProgram& p) { p.events.Click(p.service, "BitBtn1"); }},
    {"Connect", [](ConnectedProgram& p) { p.events.Click(p.service, "BitBtn2"); }},
    {"Run", [](ConnectedProgram& p) { p.events.Click(p.service, "BitBtn5"); }},
};

struct InputCase {
  OperationKind operation;
  Input input;

  friend void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.operation.name << " x " << c.input.name;
  }
};

// Four operations times eight inputs gives 32 cases.
std::vector<InputCase> AllCases() {
  std::vector<InputCase> cases;
  for (const auto& operation : {kGoodsLoad, kJournalConversion, kGoodsEditorRequests, kSettingsCopy}) {
    for (const auto& input : kInputs) cases.push_back({operation, input});
  }
  return cases;
}

class InputDuringOperationTest : public testing::TestWithParam<InputCase> {};

// While an operation runs, the only input it hears is "Прервать": any other reaching the
// handlers through the waits' event rounds sends nothing and changes nothing, and the
// operation ends as it would have.
TEST_P(InputDuringOperationTest, IsRefusedAndTheOperationEndsAsItWould) {
  const InputCase& c = GetParam();
  ConnectedProgram program;
  program.Choose(c.operation.groupIndex, c.operation.entryIndex);
  c.operation.prepare(program);

  bool given = false;
  std::set<std::string> offered;
  // Starts true, so a callback that never fired fails here as well as at the given check.
  bool exitOrConnectShown = true;
  std::string before;
  std::string after;
  std::size_t sentBefore = 0;
  std::size_t sentAfter = 0;
  program.pump.OnPump([&](std::uint64_t) {
    // given makes the input happen once; rounds before the operation is under way are skipped.
    if (given || !c.operation.underWay(program)) return;
    given = true;
    offered = Offered(program.service.form);
    exitOrConnectShown = program.service.form.BitBtn1.visible || program.service.form.BitBtn2.visible;
    before = Described(program.service);
    sentBefore = program.line.written().size();
    c.input.give(program);
    after = Described(program.service);
    sentAfter = program.line.written().size();
  });

  // The click starts the operation; the callback above runs inside its waits.
  program.events.Click(program.service, "BitBtn5");

  ASSERT_TRUE(given) << "no event round while the operation ran";
  // At most the abort button may take input while the operation runs.
  EXPECT_TRUE(offered.empty() || offered == std::set<std::string>{"BitBtn6"});
  EXPECT_FALSE(exitOrConnectShown);
  EXPECT_EQ(after, before);
  EXPECT_EQ(sentAfter, sentBefore);
  ASSERT_FALSE(program.dialogs.messages().empty());
  // The input must not have disturbed the result: the last message reports success and the window
  // comes back idle with both buttons shown.
  EXPECT_TRUE(program.dialogs.messages().back().starts_with(cp1251("Успешно выполнено")))
      << program.dialogs.messages().back();
  EXPECT_FALSE(program.service.form.busy);
  EXPECT_FALSE(program.service.form.closed);
  EXPECT_TRUE(program.service.form.BitBtn1.visible && program.service.form.BitBtn2.visible);
}

INSTANTIATE_TEST_SUITE_P(Table, InputDuringOperationTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<InputCase>& c) {
                           // Test names join operation and input, e.g. GoodsLoad_Exit.
                           return c.param.operation.name + "_" + c.param.input.name;
                         });

// The abort is the one input heard: it ends the operation there.
TEST(InputDuringOperationTest, AbortIsHeard) {
  ConnectedProgram program;
  program.Choose(kGoodsLoad.groupIndex, kGoodsLoad.entryIndex);
  kGoodsLoad.prepare(program);
  program.pump.OnPump([&](std::uint64_t) {
    // BitBtn6 is clicked on every round while the load is under way, not only the first.
    if (kGoodsLoad.underWay(program)) program.events.Click(program.service, "BitBtn6");
  });

  program.events.Click(program.service, "BitBtn5");

  EXPECT_EQ(program.dialogs.messages().back(), cp1251("Операция прервана"));
}

}  // namespace
}  // namespace lmk::test
