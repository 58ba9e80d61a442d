#include "goods_operations.h"

#include "digits.h"
#include "goods_image.h"
#include "goods_messages.h"
#include "goods_requests.h"
#include "shift.h"
#include "texts.h"

namespace lmk {

namespace {

// Refused while a shift is open, else asked; nullopt: go on.
std::optional<Outcome> RefusedOrDeclined(Session& session, std::string_view question) {
  if (IsShiftOpen(session)) {
    session.talk.ShowMessage(goods_text::kShiftOpen);
    return Outcome(kNotDone);
  }
  if (!session.talk.Ask(std::string(question), texts::kQuestionTitle)) return Outcome(kNotDone);
  return std::nullopt;
}

// The old record of a slot about to be deleted; a faulty one is kept as it is, since the
// user means to replace it.
ResultCode ReadOldRecord(Session& session, const std::string& number, std::string& image) {
  GoodsRecord scratch;
  const ResultCode read = ReadGoodsRecord(session, number, scratch, &image);
  return read == kRecordFaulty ? kOk : read;
}

// The new record did not go in after the old one was deleted: the old one goes back in,
// and the user learns whether the terminal holds it again.
void WriteBack(Session& session, std::string image) {
  BlankNameControls(image);
  if (WriteGoodsImage(session, image) == kOk) {
    session.talk.ShowMessage(goods_text::kOldRecordRestored);
    return;
  }
  std::string code = image.substr(kCodeField.position, kCodeField.width);
  StripLeadingZeros(code, '0');
  session.talk.ShowMessage(goods_text::kRecordWithCode + code + goods_text::kNotRestored);
}

}  // namespace

FoundSlot FindGoodsSlot(Session& session, std::string_view code) {
  FoundSlot found;
  found.outcome = FindGoodsCode(session, code, found.slot);
  return found;
}

ReadSlot ReadGoodsSlot(Session& session, std::string_view slot) {
  ReadSlot read;
  read.outcome = ReadGoodsRecord(session, slot, read.record, &read.image);
  return read;
}

Outcome ClearGoods(Session& session) {
  if (const auto refused = RefusedOrDeclined(session, goods_text::kClearBase)) return *refused;
  return ClearGoodsBase(session);
}

Outcome DeleteGoodsSlot(Session& session, std::string_view slot) {
  if (const auto refused = RefusedOrDeclined(session, goods_text::kDeleteRecord)) return *refused;
  return DeleteGoodsRecord(session, slot);
}

Outcome ReplaceGoodsRecord(Session& session, GoodsRecord& record, const ReplacedSlot* replaced, bool editing) {
  record.mark.assign(1, '7');
  const EncodedRecord encoded = EncodeGoodsRecord(record);
  if (!encoded.refusal.empty()) {
    session.talk.ShowMessage(encoded.refusal);
    return kRefusedCan;
  }
  std::string old;
  if (replaced != nullptr) {
    if (replaced->image) {
      old = *replaced->image;
    } else if (const ResultCode read = ReadOldRecord(session, replaced->number, old); read != kOk) {
      return read;
    }
    const ResultCode deleted = DeleteGoodsRecord(session, replaced->number);
    if (editing && deleted == kRefusedCan) return kAbortedGoodsFull;
    if (deleted != kOk) return deleted;
  }
  const ResultCode written = WriteGoodsImage(session, encoded.image);
  if (written != kOk && replaced != nullptr) WriteBack(session, old);
  return written == kRefusedB ? kAbortedGoodsFull : written;
}

Outcome GoodsOperations::Read(Session& session, std::string_view slot, std::string& image) {
  return ReadGoodsRecord(session, slot, working_, &image);
}

Outcome GoodsOperations::Add(Session& session, const FoundSlot& found) {
  // Only the terminal's CAN says the code is new; any other failure ends the add.
  if (!found.outcome.ok() && found.outcome.code != kRefusedCan) return found.outcome;
  const bool exists = found.outcome.ok();
  if (exists && IsShiftOpen(session)) {
    session.talk.ShowMessage(goods_text::kShiftOpenCodeExists);
    return kNotDone;
  }
  const auto question = exists ? goods_text::kAddOverExisting.str() : goods_text::kAddRecord.str();
  if (!session.talk.Ask(question, texts::kQuestionTitle)) return kNotDone;
  if (!exists) return ReplaceGoodsRecord(session, working_, nullptr, false);
  const ReplacedSlot replaced{found.slot, std::nullopt};
  return ReplaceGoodsRecord(session, working_, &replaced, false);
}

Outcome GoodsOperations::Save(Session& session, const std::string& slot, const std::string& image) {
  if (const auto refused = RefusedOrDeclined(session, goods_text::kSaveChanges)) return *refused;
  const ReplacedSlot replaced{slot, image};
  return ReplaceGoodsRecord(session, working_, &replaced, true);
}

}  // namespace lmk
