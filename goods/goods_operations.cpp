#include "goods_operations.h"

#include <algorithm>

#include "digits.h"
#include "form_controls.h"
#include "goods_loader.h"
#include "goods_messages.h"
#include "goods_range.h"
#include "goods_requests.h"
#include "goods_unloader.h"
#include "record_loop.h"
#include "result_codes.h"
#include "shift.h"

namespace lmk {

namespace {

enum GoodsEntry : int {
  kFullLoad = 0,
  kPartialLoad = 1,
  kAddRecord = 2,
  kRecordByCodeEntry = 3,
  kRecordByNumberEntry = 4,
  kUnloadEntry = 5,
  kClearEntry = 6,
};

bool OnlyDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text of Edit1 as a code or number of at most `width` digits; a refusal shows its
// message and gives kRefusedCan.
int CheckNumberText(Service& service, const std::string& text, std::size_t width,
                    std::string_view tooLong, std::string_view missing) {
  std::string_view refusal;
  if (text.size() > width) {
    refusal = tooLong;
  } else if (text.empty()) {
    refusal = missing;
  } else if (!OnlyDigits(text)) {
    refusal = goods_text::kNotDigits;
  }
  if (refusal.empty()) return kOk;
  service.dialogs.ShowMessage(std::string(refusal));
  return kRefusedCan;
}

}  // namespace

int GoodsOperations::RunGoodsOperation(Service& service, int mode) {
  // A late reply of an earlier exchange must not pair with this operation's first request.
  service.link.DrainLine();
  switch (service.state.EntryIndex) {
    case kFullLoad: return LoadGoodsFile(service, 1, kToEndOfFile);
    case kPartialLoad: return LoadRange(service);
    case kAddRecord: return Add(service);
    case kRecordByCodeEntry: return RecordByCode(service, mode);
    case kRecordByNumberEntry: return RecordByNumber(service, mode);
    case kUnloadEntry: return Unload(service);
    case kClearEntry: return Clear(service);
    default: return kInternalError;
  }
}

int GoodsOperations::LoadRange(Service& service) {
  const auto range = ParseGoodsRange(service.state.ValueText);
  if (!range) {
    service.dialogs.ShowMessage(goods_text::kBadRange);
    return kNotDone;
  }
  Hide(service.form, {&MainForm::Edit1});
  const int result = LoadGoodsFile(service, range->first, range->last);
  Show(service.form, {&MainForm::Edit1});
  return result;
}

int GoodsOperations::Unload(Service& service) {
  const auto range = ParseGoodsRange(service.state.ValueText);
  if (!range) {
    service.dialogs.ShowMessage(goods_text::kBadRange);
    return kNotDone;
  }
  Hide(service.form, {&MainForm::Edit1});
  const int result = UnloadGoods(service, range->first, range->last);
  Show(service.form, {&MainForm::Edit1});
  return result;
}

int GoodsOperations::Clear(Service& service) {
  if (IsShiftOpen(service.session)) {
    service.dialogs.ShowMessage(goods_text::kShiftOpen);
    return kNotDone;
  }
  if (!service.dialogs.Ask(goods_text::kClearBase, goods_text::kRequestCaption)) return kNotDone;
  return ClearGoodsBase(service);
}

int GoodsOperations::Add(Service& service) {
  const EditorOutcome outcome = editor_.RunRecordEditor(service, working_, EditorMode::kAdd);
  std::string slot;
  const int found = FindGoodsCode(service, working_.code, slot);
  if (outcome != kOutcomeSave) return kNotDone;
  // Only the terminal's CAN says the code is new; any other failure ends the add.
  if (found != kOk && found != kRefusedCan) return found;
  const bool exists = found == kOk;
  if (exists && IsShiftOpen(service.session)) {
    service.dialogs.ShowMessage(goods_text::kShiftOpenCodeExists);
    return kNotDone;
  }
  const auto question = exists ? goods_text::kAddOverExisting.str() : goods_text::kAddRecord.str();
  if (!service.dialogs.Ask(question, goods_text::kRequestCaption)) return kNotDone;
  if (!exists) return ReplaceGoodsRecord(service, working_, nullptr, false);
  const ReplacedSlot replaced{slot, std::nullopt};
  return ReplaceGoodsRecord(service, working_, &replaced, false);
}

int GoodsOperations::RecordByCode(Service& service, int mode) {
  const std::string text = service.state.ValueText;
  if (const int checked = CheckNumberText(service, text, 8, goods_text::kCodeTooLong, goods_text::kNoCode);
      checked != kOk) {
    return checked;
  }
  std::string number;
  const int found = FindGoodsCode(service, text, number);
  if (found != kOk) return found;
  StripLeadingZeros(number, '0');
  return RunRecordLoop(service, editor_, working_, RecordStart::kByCode, mode, number);
}

int GoodsOperations::RecordByNumber(Service& service, int mode) {
  const std::string text = service.state.ValueText;
  if (const int checked =
          CheckNumberText(service, text, 6, goods_text::kNumberTooLong, goods_text::kNoNumber);
      checked != kOk) {
    return checked;
  }
  return RunRecordLoop(service, editor_, working_, RecordStart::kByNumber, mode, DigitField(text, 6));
}

}  // namespace lmk
