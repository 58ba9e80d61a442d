/*
 * Checks the goods editor window's form in each mode. It tests which buttons show and whether the
 * fields are enabled after Open, and that every laid-out control is uniquely named and fits the
 * client area. It also checks that buttons which share a place are never shown together, the
 * captions the designer sets, and how a stored record is shown in the edits. Further tests cover
 * the outcome each button press leaves and that a repeated press changes nothing. The layout is
 * walked through GoodsEditorLayout, whose places reach the form's controls through member
 * pointers, so tests can look at a form without naming each control.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cp1251.h"
#include "editor_fields.h"
#include "editor_model.h"
#include "scripted_dialogs.h"

namespace lmk {
namespace {

// Reads each layout place's control on the given form through its member pointer and collects the
// names of the visible buttons.
std::set<std::string> VisibleButtons(const GoodsEditorForm& form) {
  std::set<std::string> names;
  for (const auto& place : GoodsEditorLayout()) {
    if (place.kind == EditorControlKind::kButton && (form.*place.member).visible) {
      names.insert(std::string(place.name));
    }
  }
  return names;
}

struct ModeCase {
  const char* name;
  EditorMode mode;
  std::set<std::string> buttons;
  bool fieldsEnabled;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class EditorButtonsPerMode : public testing::TestWithParam<ModeCase> {};

// Opening makes the form visible but leaves no outcome until a button is pressed.
TEST_P(EditorButtonsPerMode, ShowOnlyTheModesButtons) {
  GoodsRecord record;
  EditorKeptTexts kept;
  test::ScriptedDialogs dialogs;
  GoodsEditorModel model(record, kept, dialogs);
  model.Open(GetParam().mode);
  EXPECT_EQ(VisibleButtons(model.form()), GetParam().buttons);
  EXPECT_EQ(model.form().fieldsEnabled, GetParam().fieldsEnabled);
  EXPECT_TRUE(model.form().visible);
  EXPECT_EQ(model.outcome(), kOutcomeNone);
}

// Add shows save, BitBtn2 and cancel. Edit adds the delete button BitBtn4. View shows only finish,
// next and previous, and disables the fields.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditorButtonsPerMode,
    testing::Values(
        ModeCase{"Add", EditorMode::kAdd, {"BitBtn1", "BitBtn2", "BitBtn3"}, true},
        ModeCase{"Edit", EditorMode::kEdit, {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, true},
        ModeCase{"View", EditorMode::kView, {"BitBtn5", "BitBtn6", "BitBtn7"}, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Buttons that share a place are never shown together in any mode.
TEST(EditorLayout, ControlsFitTheClientAreaAndSharedPlacesNeverShowTogether) {
  GoodsRecord record;
  EditorKeptTexts kept;
  test::ScriptedDialogs dialogs;
  GoodsEditorModel model(record, kept, dialogs);
  std::set<std::string> names;
  for (const auto& place : GoodsEditorLayout()) {
    // insert returns false in second for a name already seen, so every duplicate name fails here.
    EXPECT_TRUE(names.insert(std::string(place.name)).second) << place.name;
    EXPECT_LE(place.x + place.width, kEditorClientWidth) << place.name;
    EXPECT_LE(place.y + place.height, kEditorClientHeight) << place.name;
  }
  EXPECT_EQ(names.size(), 29u);
  // EditorFields must list one entry per element of the kept-texts tuple, six in all, for the
  // texts to round-trip.
  EXPECT_EQ(EditorFields().size(), std::tuple_size_v<EditorKeptTexts>);
  // One model is reopened in each mode. The check sees only that mode's buttons because Open sets
  // visibility anew each time.
  for (const EditorMode mode : {EditorMode::kAdd, EditorMode::kEdit, EditorMode::kView}) {
    model.Open(mode);
    std::vector<const EditorControlPlace*> shown;
    for (const auto& place : GoodsEditorLayout()) {
      if (place.kind == EditorControlKind::kButton && (model.form().*place.member).visible) {
        shown.push_back(&place);
      }
    }
    for (const auto* a : shown) {
      for (const auto* b : shown) {
        if (a == b) continue;
        // Only vertical spans are compared. Two shown buttons are apart when one ends at or above
        // the start of the other, whatever their x positions.
        const bool apart = a->y + a->height <= b->y || b->y + b->height <= a->y;
        EXPECT_TRUE(apart) << a->name << " overlaps " << b->name;
      }
    }
  }
}

// DesignEditorForm alone sets these captions, with no model or mode. FindEditorControl returns
// null for an unknown name, and the ASSERT ends the test before that null would be dereferenced.
TEST(EditorLayout, CaptionsRulersAndHintsAreTheWindowsOwn) {
  GoodsEditorForm form;
  DesignEditorForm(form);
  EXPECT_EQ(form.caption, cp1251("БД товаров"));
  const std::pair<const char*, std::string> expected[] = {
      {"Label1", cp1251("Наименование")},
      {"Label12", cp1251("(до 40 символов)")},
      {"Label8", "1    |    |10  |    |20  |    |30  |    |40"},
      {"Label13", cp1251("(до 8.2 разрядов)")},
      {"Label10", "1    |5   |10  "},
      {"Label11", "1    |5"},
      {"Label9", "1    |5   |10"},
      {"Label4", cp1251("Штрихкод")},
      {"Label16", "(0-16)"},
      {"Label17", cp1251("(строго 4 разряда, 0,1,2,3,4)")},
      {"BitBtn4", cp1251("Удалить")},
      {"BitBtn7", cp1251("Пред.запись")},
      {"BitBtn6", cp1251("След.запись")},
  };
  for (const auto& [name, caption] : expected) {
    const Control* control = FindEditorControl(form, name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->caption, caption) << name;
  }
}

// The record stores price 123.45 as kopecks and code, barcode and department with leading zeros.
// The kept texts differ from every record field, so each test can tell which source filled the
// edits.
class EditorFilling : public testing::Test {
 protected:
  GoodsRecord record{"7",  "0000000000017", "00000042", std::string(38, 'x') + "  ", "0000012345",
                     "03", "0120"};
  EditorKeptTexts kept{"n", "p", "c", "b", "d", "t"};
  test::ScriptedDialogs dialogs;
  // The model is declared after the members it refers to, so those members are constructed first.
  GoodsEditorModel model{record, kept, dialogs};

  std::vector<std::string> Fields() const {
    const auto& f = model.form();
    return {f.Edit1.caption, f.Edit2.caption, f.Edit3.caption,
            f.Edit4.caption, f.Edit5.caption, f.Edit6.caption};
  }
};

// Price "0000012345" shows as 123.45, and code, barcode and department lose their leading zeros.
// Taxes keep all four digits, and the name keeps its two trailing blanks.
TEST_F(EditorFilling, EditAndViewShowTheRecordWithoutLeadingZeros) {
  for (const EditorMode mode : {EditorMode::kEdit, EditorMode::kView}) {
    model.Open(mode);
    EXPECT_EQ(Fields(), (std::vector<std::string>{record.name, "123.45", "42", "17", "3", "0120"}));
  }
}

// An all-zero code or department shows a single "0", not an empty edit. A price the conversion
// refuses, here 22 ones, is shown unchanged.
TEST_F(EditorFilling, AllZerosShowAsZeroAndARefusedPriceShowsRaw) {
  record.code = "00000000";
  record.department = "00";
  record.price = std::string(22, '1');
  model.Open(EditorMode::kEdit);
  EXPECT_EQ(model.form().Edit3.caption, "0");
  EXPECT_EQ(model.form().Edit5.caption, "0");
  EXPECT_EQ(model.form().Edit2.caption, record.price);
}

// Add ignores the record and restores the kept texts, the same ones a refused save stores.
TEST_F(EditorFilling, AddShowsTheKeptTexts) {
  model.Open(EditorMode::kAdd);
  EXPECT_EQ(Fields(), (std::vector<std::string>{"n", "p", "c", "b", "d", "t"}));
}

// In View mode, typing leaves the edit unchanged and clicks on the hidden BitBtn1 and BitBtn3 set
// no outcome. The visible BitBtn6 still takes effect.
TEST_F(EditorFilling, ViewIgnoresTypingAndHiddenButtons) {
  model.Open(EditorMode::kView);
  model.Type("Edit2", "1.00");
  model.Click("BitBtn1");
  model.Click("BitBtn3");
  EXPECT_EQ(model.form().Edit2.caption, "123.45");
  EXPECT_EQ(model.outcome(), kOutcomeNone);
  model.Click("BitBtn6");
  EXPECT_EQ(model.outcome(), kOutcomeNext);
}

struct ButtonCase {
  const char* button;
  EditorMode mode;
  EditorOutcome outcome;
  bool fieldsEmptied;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.button; }

// Reuses EditorFilling's record and model and adds the press parameters. No press here may alter
// the record or show a message.
class EditorButtons : public EditorFilling, public testing::WithParamInterface<ButtonCase> {};

TEST_P(EditorButtons, SetTheirOutcomeAndLeaveTheRecordAlone) {
  const GoodsRecord before = record;
  const ButtonCase& c = GetParam();
  model.Open(c.mode);
  model.Click(c.button);
  EXPECT_EQ(model.outcome(), c.outcome);
  // Six empty strings mean the press cleared every edit. Only BitBtn2 and BitBtn3 do this.
  EXPECT_EQ(Fields() == std::vector<std::string>(6), c.fieldsEmptied);
  EXPECT_EQ(record.name, before.name);
  EXPECT_EQ(record.price, before.price);
  EXPECT_TRUE(dialogs.messages().empty());
  // BitBtn2 leaves no outcome, so there is no first decision to protect.
  if (c.outcome == kOutcomeNone) return;
  // The first press decides; another one before the window closes changes nothing.
  model.Click("BitBtn1");
  // Save and finish are pressed after the first button. The outcome must stay as that first press
  // set it, even in modes where these buttons are visible.
  model.Click("BitBtn5");
  EXPECT_EQ(model.outcome(), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, EditorButtons,
    testing::Values(ButtonCase{"BitBtn2", EditorMode::kEdit, kOutcomeNone, true},
                    ButtonCase{"BitBtn3", EditorMode::kEdit, kOutcomeCancel, true},
                    ButtonCase{"BitBtn4", EditorMode::kEdit, kOutcomeDelete, false},
                    ButtonCase{"BitBtn5", EditorMode::kView, kOutcomeFinish, false},
                    ButtonCase{"BitBtn6", EditorMode::kView, kOutcomeNext, false},
                    ButtonCase{"BitBtn7", EditorMode::kView, kOutcomePrevious, false}),
    [](const auto& c) { return std::string(c.param.button); });

}  // namespace
}  // namespace lmk
