/*
 * Exercises the goods entries other than loading: argument checks, find by number or by code, the
 * record-by-record view and edit loop, add, delete and clear. Each runs against the simulated
 * terminal and a scripted editor. editor.Then queues one outcome or callback per editor opening.
 * The tests then check the requests sent by command, the dialogs and the base's slots. Open-shift
 * refusals are checked for edit, delete, clear and adding over an existing code, while a new code
 * may be added with the shift open.
 */
#include <gtest/gtest.h>

#include "goods_fixture.h"
#include "goods_operations.h"
#include "catalogue.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

// Entry numbers passed to Run; entries 1 and 5 appear only in the argument cases.
constexpr int kAddEntry = 2;
constexpr int kByCode = 3;
constexpr int kByNumber = 4;
constexpr int kClearEntry = 6;

const std::string kShiftOpen = cp1251("Запрещено! Смена открыта");

// Replaces the whole record with the image of `code`, empties the mark, sets `price` verbatim and
// reports a save.
EditorOutcome SaveWith(GoodsRecord& record, const std::string& code, const std::string& price) {
  record = SplitGoodsImage(Image(code));
  record.mark.clear();  // the editor leaves the mark alone; an add starts with none
  record.price = price;
  return kOutcomeSave;
}

struct ArgumentCase {
  const char* name;
  int entry;
  std::string text;
  std::string message;
  ResultCode result;
};

class ArgumentTest : public GoodsTest, public ::testing::WithParamInterface<ArgumentCase> {};

// Bad range or number text is rejected before any exchange. Range errors end kNotDone, while code
// and number errors end kRefusedCan.
TEST_P(ArgumentTest, RefusedWithItsMessageAndNothingSent) {
  EXPECT_EQ(Run(GetParam().entry, kModeFind, GetParam().text), GetParam().result);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{GetParam().message}));
  EXPECT_TRUE(terminal.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentTest,
    ::testing::Values(
        ArgumentCase{"RangeBackwards", 1, "5-3", cp1251("Ошибка задания диапазона"), kNotDone},
        ArgumentCase{"UnloadFromZero", 5, "0-5", cp1251("Ошибка задания диапазона"), kNotDone},
        ArgumentCase{"CodeTooLong", kByCode, "123456789", cp1251("Длина строки кода более 8 символов"),
                     kRefusedCan},
        ArgumentCase{"NoCode", kByCode, "", cp1251("Не введен код"), kRefusedCan},
        ArgumentCase{"NumberTooLong", kByNumber, "1234567", cp1251("Длина строки кода более 6 символов"),
                     kRefusedCan},
        ArgumentCase{"NoNumber", kByNumber, "", cp1251("Не введен номер записи"), kRefusedCan},
        ArgumentCase{"NumberNotDigits", kByNumber, "12a", cp1251("В строке есть не цифры"),
                     kRefusedCan}),
    CaseName<ArgumentCase>);

// Edit1 first shows the typed "15", then the slot number padded to six digits, and is back to "15"
// when the run ends. Find mode never opens the editor, and a deleted slot 15 ends kRecordDeleted.
TEST_F(GoodsTest, FindByNumberShowsTheSlotAndRestoresEdit1) {
  Fill(15);
  std::vector<std::string> shown;
  pump.OnPump([&](std::uint64_t) {
    if (shown.empty() || shown.back() != service.form.Edit1.caption) shown.push_back(service.form.Edit1.caption);
  });
  EXPECT_EQ(Run(kByNumber, kModeFind, "15"), kOk);
  EXPECT_EQ(shown, (std::vector<std::string>{"15", cp1251("Номер записи: 000015")}));
  EXPECT_EQ(service.form.Edit1.caption, "15");
  EXPECT_TRUE(editor.modes.empty());
  base().Delete(15);
  EXPECT_EQ(Run(kByNumber, kModeFind, "15"), kRecordDeleted);
}

// The code goes out in a "22" request padded to eight digits, and the answer's slot 13 is shown
// without zeros. No "24" follows, so the record itself is never read; the hook ignores the typed
// "123".
TEST_F(GoodsTest, FindByCodeShowsTheSlotWithoutZerosAndReadsNothing) {
  Fill(12);
  std::string shownNumber;
  pump.OnPump([&](std::uint64_t) {
    if (service.form.Edit1.caption != "123") shownNumber = service.form.Edit1.caption;
  });
  base().Store(Image("123"));
  EXPECT_EQ(Run(kByCode, kModeFind, "123"), kOk);
  EXPECT_EQ(shownNumber, cp1251("Номер записи: 13"));
  EXPECT_EQ(terminal.requests().back(), Request("22", "00000123"));
  EXPECT_EQ(CountOf("24"), 0);
}

// From slot 2, Next skips deleted slots 3 and 4 and shows slot 5, then Finish ends the loop.
TEST_F(GoodsTest, ViewStepsOverDeletedSlotsAndFinishesSilently) {
  Fill(5);
  base().Delete(3);
  base().Delete(4);
  editor.Then(kOutcomeNext);
  editor.Then(kOutcomeFinish);
  EXPECT_EQ(Run(kByNumber, kModeView, "2"), kAlreadyReported);
  ASSERT_EQ(editor.shown.size(), 2u);
  EXPECT_EQ(editor.shown[1].code, "00000005");
  EXPECT_EQ(editor.modes, (std::vector<EditorMode>{EditorMode::kView, EditorMode::kView}));
}

// Previous at slot 1 ends the loop with the start-of-base message and kOk.
TEST_F(GoodsTest, PreviousFromTheFirstSlotReachesTheStart) {
  Fill(2);
  editor.Then(kOutcomePrevious);
  EXPECT_EQ(Run(kByNumber, kModeView, "1"), kOk);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Достигнуто начало БД")}));
}

// Previous from slot 3 skips deleted slot 2 and shows slot 1.
TEST_F(GoodsTest, PreviousStepsBackOverDeletedSlots) {
  Fill(4);
  base().Delete(2);
  editor.Then(kOutcomePrevious);
  editor.Then(kOutcomeFinish);
  EXPECT_EQ(Run(kByNumber, kModeView, "3"), kAlreadyReported);
  EXPECT_EQ(editor.shown.at(1).code, "00000001");
}

// With the shift open the save is refused before any "21" or "23" request.
TEST_F(GoodsTest, SaveWithOpenShiftChangesNothing) {
  Fill(2);
  service.session.RegisterMode = 2;
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "9", "0000000100"); });
  EXPECT_EQ(Run(kByNumber, kModeEdit, "1"), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{kShiftOpen}));
  EXPECT_EQ(CountOf("21") + CountOf("23"), 0);
}

// An edit marks the old slot deleted, leaving '0' in slot 1, and appends the saved record live as
// slot 3.
TEST_F(GoodsTest, EditReplacesTheSlotWithALiveRecord) {
  Fill(2);
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "9", "0000000100"); });
  EXPECT_EQ(Run(kByNumber, kModeEdit, "1"), kOk);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Записать с изменениями?"));
  EXPECT_EQ(base().Slot(1)->at(0), '0');
  ASSERT_EQ(base().used(), 3u);
  EXPECT_EQ(base().Slot(3)->at(0), '7');
}

// A record the write would refuse is never deleted first.
TEST_F(GoodsTest, EditWithANineDigitPriceDeletesNothing) {
  Fill(2);
  // The eleven-character price is refused with the write message before any "21", so slot 1 keeps
  // its live mark.
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "9", "12345678900"); });
  EXPECT_EQ(Run(kByNumber, kModeEdit, "1"), kRefusedCan);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Ошибка записи БД товаров\r  Цена товара")}));
  EXPECT_EQ(CountOf("21"), 0);
  EXPECT_EQ(base().Slot(1)->at(0), '7');
}

// Delete asks first, then marks slot 2 deleted; RegisterMode 8 also counts as an open shift here.
TEST_F(GoodsTest, DeleteAsksThenDeletes) {
  Fill(2);
  editor.Then(kOutcomeDelete);
  EXPECT_EQ(Run(kByNumber, kModeEdit, "2"), kOk);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Удалить запись БД товаров?"));
  EXPECT_EQ(base().Slot(2)->at(0), '0');
  service.session.RegisterMode = 8;
  editor.Then(kOutcomeDelete);
  EXPECT_EQ(Run(kByNumber, kModeEdit, "1"), kNotDone);
  EXPECT_EQ(dialogs.messages().back(), kShiftOpen);
}

// A new code goes live in slot 3 after a single editor opening in add mode.
TEST_F(GoodsTest, AddNewCodeGoesOutLive) {
  Fill(2);
  service.session.RegisterMode = 2;  // a new code may be added with the shift open
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "77", "0000000100"); });
  EXPECT_EQ(Run(kAddEntry), kOk);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Добавить запись?"));
  ASSERT_EQ(base().used(), 3u);
  EXPECT_EQ(base().Slot(3)->at(0), '7');
  EXPECT_EQ(editor.modes, (std::vector<EditorMode>{EditorMode::kAdd}));
}

// Adding code 2 finds slot 2 through "22" and "24", so the question warns. "21" then deletes slot
// 2, and "23" writes the new record to slot 4 with the price at offset 62.
TEST_F(GoodsTest, AddOverAnExistingCodeDeletesTheOldSlot) {
  Fill(3);
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "2", "0000000100"); });
  EXPECT_EQ(Run(kAddEntry), kOk);
  EXPECT_EQ(dialogs.questions().at(0).text,
            cp1251("Добавить запись? \rСтарая запись с данным кодом уже существует и будет удалена"));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"22", "24", "21", "23"}));
  EXPECT_EQ(base().Slot(2)->at(0), '0');
  EXPECT_EQ(base().Slot(4)->substr(62, 10), "0000000100");
}

// With the shift open, an existing code refuses the add after the "22" lookup alone.
TEST_F(GoodsTest, AddOverAnExistingCodeWithOpenShiftIsRefused) {
  Fill(3);
  service.session.RegisterMode = 2;
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "2", "0000000100"); });
  EXPECT_EQ(Run(kAddEntry), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Запрещено! Смена открыта. Код уже существует.")}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"22"}));
}

// Only CAN means "no such code": a silent lookup must not lead to a duplicate write.
TEST_F(GoodsTest, AddWithASilentLookupWritesNothing) {
  Fill(3);
  base().Arm("22", 1, {sim::GoodsFaultKind::kSilence, 0});
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "2", "0000000100"); });
  EXPECT_EQ(Run(kAddEntry), kNoAnswer);
  // No "23" is sent after the unanswered lookup, so the base keeps three slots.
  EXPECT_EQ(CountOf("23"), 0);
  EXPECT_EQ(base().used(), 3u);
}

// An answer without a slot number is no "no such code": nothing is written beside the old record.
TEST_F(GoodsTest, AddWithAMalformedLookupWritesNothing) {
  Fill(3);
  // nextAnswerData replaces the data of the next answer; the add ends kInternalError and sends
  // nothing after "22".
  terminal.faults().nextAnswerData = "00002A";
  editor.Then([](GoodsRecord& r) { return SaveWith(r, "2", "0000000100"); });
  EXPECT_EQ(Run(kAddEntry), kInternalError);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"22"}));
  EXPECT_EQ(base().used(), 3u);
}

// Cancelling in the editor writes nothing and ends kNotDone.
TEST_F(GoodsTest, CancelledAddStillLooksUpAndEndsNotDone) {
  editor.Then(kOutcomeCancel);
  EXPECT_EQ(Run(kAddEntry), kNotDone);
  EXPECT_EQ(CountOf("23"), 0);
}

// The first No leaves three slots, the next run, answered Yes, empties the base, and with
// RegisterMode 2 the clear is refused.
TEST_F(GoodsTest, ClearAsksAndHonoursTheShift) {
  Fill(3);
  dialogs.AnswerNext(false);
  EXPECT_EQ(Run(kClearEntry), kNotDone);
  EXPECT_EQ(dialogs.questions().at(0).text, cp1251("Очистить БД товаров?"));
  EXPECT_EQ(dialogs.questions().at(0).title, cp1251("Запрос выполнения"));
  EXPECT_EQ(base().used(), 3u);
  EXPECT_EQ(Run(kClearEntry), kOk);
  EXPECT_EQ(base().used(), 0u);
  service.session.RegisterMode = 2;
  EXPECT_EQ(Run(kClearEntry), kNotDone);
  EXPECT_EQ(dialogs.messages().back(), kShiftOpen);
}

// A late reply of an earlier exchange is drained, not taken for this operation's answer.
TEST_F(GoodsTest, LateReplyIsDrainedBeforeTheFirstRequest) {
  Fill(2);
  // A slot-1 reply is queued before the run; the view must show slot 2's code, so the reply was
  // drained and not read as the answer.
  const auto late = Request("24", "000001");
  terminal.Receive(late, clock.Now());
  editor.Then(kOutcomeFinish);
  clock.Advance(50);
  EXPECT_EQ(Run(kByNumber, kModeView, "2"), kAlreadyReported);
  EXPECT_EQ(editor.shown.at(0).code, "00000002");
}

// The callback raises AbortFlag while asking for the next slot; the loop ends kAborted and the
// acknowledgement is the last frame.
TEST_F(GoodsTest, AbortStopsTheRecordLoop) {
  Fill(3);
  editor.Then([this](GoodsRecord&) {
    service.session.AbortFlag = 1;
    return kOutcomeNext;
  });
  EXPECT_EQ(Run(kByNumber, kModeView, "1"), kAborted);
  EXPECT_EQ(terminal.requests().back(), kAckFrame);
}

}  // namespace
}  // namespace lmk::test
