/*
 * Tests FormRecordEditor::RunRecordEditor through a scripted view. Each time the editor shows its
 * window, the script's next act types into fields or clicks a button during the first pump round.
 * The editor then either returns an outcome or shows the window again. The tests check the form
 * each opening showed, the messages for rejected fields, the record written back and whether the
 * main window was hidden while the editor was open.
 */
#include "goods_record_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cp1251.h"
#include "no_line.h"
#include "scripted_dialogs.h"
#include "service.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

using Act = std::function<void(GoodsEditorModel&)>;

// A window whose user follows a script: one act per opening, done on the first round of
// events after it shows.
class ScriptedEditorView : public GoodsEditorView {
 public:
  // The pump callback runs every round, but ActOnce acts at most once per Show, so an opening
  // never gets two acts.
  ScriptedEditorView(Service& service, VirtualPump& pump) : service_(service) {
    pump.OnPump([this](std::uint64_t) { ActOnce(); });
  }

  void Show(GoodsEditorModel& model) override {
    shown.push_back(model.form());
    mainWindowShownWhileOpen.push_back(service_.form.windowVisible);
    open_ = &model;
    acted_ = false;
  }
  void Hide() override { open_ = nullptr; }

  std::deque<Act> openings;
  std::vector<GoodsEditorForm> shown;  // the form as each opening showed it
  std::vector<bool> mainWindowShownWhileOpen;

 private:
  // When the script runs out, the test fails and then clicks BitBtn3 and BitBtn5, the buttons that
  // end add or edit runs and view runs here, so the run still returns.
  void ActOnce() {
    if (open_ == nullptr || acted_) return;
    acted_ = true;
    if (openings.empty()) {
      ADD_FAILURE() << "the editor opened once more than the script expected";
      open_->Click("BitBtn3");
      open_->Click("BitBtn5");
      return;
    }
    // The act is popped before it runs, so a Show that it causes finds the next act at the front.
    const auto act = std::move(openings.front());
    openings.pop_front();
    act(*open_);
  }

  Service& service_;
  GoodsEditorModel* open_ = nullptr;
  bool acted_ = false;
};

Act TypeAndSave(std::vector<std::pair<const char*, std::string>> fields) {
  return [fields](GoodsEditorModel& model) {
    for (const auto& [name, text] : fields) model.Type(name, text);
    model.Click("BitBtn1");
  };
}

Act Press(const char* button) {
  return [button](GoodsEditorModel& model) { model.Click(button); };
}

std::vector<std::string> Fields(const GoodsEditorForm& f) {
  return {f.Edit1.caption, f.Edit2.caption, f.Edit3.caption,
          f.Edit4.caption, f.Edit5.caption, f.Edit6.caption};
}

// Members are built in declaration order: the pump needs the clock, the service needs the line,
// pump and dialogs, and the view and editor need the service.
class RunRecordEditorTest : public testing::Test {
 protected:
  EditorOutcome Run(EditorMode mode) { return editor.RunRecordEditor(record, mode); }

  VirtualClock clock;
  VirtualPump pump{clock};
  test::NoLine line;
  test::ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  ScriptedEditorView view{service, pump};
  FormRecordEditor editor{view, service};
  GoodsRecord record;
};

// The first opening shows six empty fields. The price "99,9" is refused with its message, and the
// window reopens with all six typed texts. Then "99,90" is saved as "0000009990", and the name is
// padded with spaces to 40 characters. The main window stays hidden for both openings.
TEST_F(RunRecordEditorTest, AddRedoKeepsTheSixTypedTextsUntilTheSaveIsAccepted) {
  const std::vector<std::pair<const char*, std::string>> typed = {
      {"Edit1", cp1251("Сыр")}, {"Edit2", "99,9"}, {"Edit3", "77"},
      {"Edit4", "4601"},        {"Edit5", "2"},    {"Edit6", "1000"}};
  view.openings = {TypeAndSave(typed), TypeAndSave({{"Edit2", "99,90"}})};

  EXPECT_EQ(Run(EditorMode::kAdd), kOutcomeSave);

  ASSERT_EQ(view.shown.size(), 2u);
  EXPECT_EQ(Fields(view.shown[0]), std::vector<std::string>(6));
  EXPECT_EQ(Fields(view.shown[1]),
            (std::vector<std::string>{cp1251("Сыр"), "99,9", "77", "4601", "2", "1000"}));
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{cp1251("Неверный формат или значение в поле 'Цена'")});
  EXPECT_EQ(record.mark, "7");
  EXPECT_EQ(record.price, "0000009990");
  EXPECT_EQ(record.name, cp1251("Сыр") + std::string(37, ' '));
  EXPECT_EQ(record.code, "77");
  EXPECT_EQ(record.barcode, "4601");
  EXPECT_EQ(record.department, "2");
  EXPECT_EQ(record.taxes, "1000");
  EXPECT_EQ(view.mainWindowShownWhileOpen, (std::vector<bool>{false, false}));
  EXPECT_TRUE(service.form.windowVisible);
}

// Texts kept from a cancelled add stay readable through keptTexts, yet the next add run opens with
// empty fields.
TEST_F(RunRecordEditorTest, EachRunStartsAddingFromEmptyFields) {
  view.openings = {TypeAndSave({{"Edit3", "x"}}), Press("BitBtn3")};
  EXPECT_EQ(Run(EditorMode::kAdd), kOutcomeCancel);
  EXPECT_EQ(editor.keptTexts()[2], "x");

  view.openings = {Press("BitBtn3")};
  EXPECT_EQ(Run(EditorMode::kAdd), kOutcomeCancel);
  EXPECT_EQ(Fields(view.shown.back()), std::vector<std::string>(6));
}

// The price "5.25" is stored as "0000000525" although the code "abc" is refused. The second
// opening shows the new price beside the old code without its zeros, and Cancel leaves the code as
// it was.
TEST_F(RunRecordEditorTest, EditRedoShowsTheNewPriceAndTheOldCode) {
  record = {"7", "0000000000017", "00000042", std::string(40, 'x'), "0000000100", "01", "0000"};
  view.openings = {TypeAndSave({{"Edit2", "5.25"}, {"Edit3", "abc"}}), Press("BitBtn3")};

  EXPECT_EQ(Run(EditorMode::kEdit), kOutcomeCancel);

  ASSERT_EQ(view.shown.size(), 2u);
  EXPECT_EQ(view.shown[1].Edit2.caption, "5.25");
  EXPECT_EQ(view.shown[1].Edit3.caption, "42");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Неверное значение в поле 'Код'")});
  EXPECT_EQ(record.price, "0000000525") << "accepted fields are stored at once";
  EXPECT_EQ(record.code, "00000042");
}

// Each view button returns its own outcome after one opening, with the fields disabled and the
// main window shown again.
TEST_F(RunRecordEditorTest, ViewReturnsTheButtonsOutcomeAndNeverRedo) {
  record = {"7", "0000000000017", "00000042", std::string(40, 'x'), "0000000100", "01", "0000"};
  for (const auto& [button, outcome] :
       {std::pair{"BitBtn5", kOutcomeFinish}, std::pair{"BitBtn6", kOutcomeNext},
        std::pair{"BitBtn7", kOutcomePrevious}}) {
    view.openings = {Press(button)};
    EXPECT_EQ(Run(EditorMode::kView), outcome) << button;
    EXPECT_FALSE(view.shown.back().fieldsEnabled);
    EXPECT_TRUE(service.form.windowVisible);
  }
}

// Saving unchanged fields turns the empty mark into "7" and stores the code without leading zeros
// as "42", with no message.
TEST_F(RunRecordEditorTest, SavingAnEditMarksTheRecordLive) {
  record = {"", "0000000000017", "00000042", std::string(40, 'x'), "0000000100", "01", "0000"};
  view.openings = {Press("BitBtn1")};
  EXPECT_EQ(Run(EditorMode::kEdit), kOutcomeSave);
  EXPECT_EQ(record.mark, "7");
  EXPECT_EQ(record.code, "42");
  EXPECT_EQ(record.price, "0000000100");
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace lmk
