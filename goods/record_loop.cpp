/*
 * Runs the single-record browse and edit loop, and the operation that replaces one record with
 * another. RecordLoop reads the slot in number_, shows its number, hands a live record to the
 * editor and turns the outcome into a delete, save, move or end. Run repeats Pass until Pass
 * returns a code or the abort flag is set. A move rewrites number_ and returns nullopt, so the
 * next Pass reads the new slot, and deleted slots are passed over in the direction of the last
 * move. ReplaceGoodsRecord encodes the record before deleting anything, and writes the old image
 * back if the new write fails.
 */
#include "record_loop.h"

#include <optional>

#include "digits.h"
#include "form_controls.h"
#include "goods_image.h"
#include "goods_messages.h"
#include "goods_operations.h"
#include "goods_requests.h"
#include "value_field.h"
#include "operations.h"
#include "result_codes.h"
#include "shift.h"

namespace lmk {

namespace {

// Records which way Next or Previous last moved; it returns to kNone once a live record is shown,
// so a deleted slot reached directly ends the loop.
enum class Direction { kNone, kForward, kBackward };

// Find shows the number for 600 ms plus a further 1000 ms; every other mode shows it for 600 ms.
constexpr std::uint32_t kNumberShownMs = 600;
constexpr std::uint32_t kFoundShownMs = 1000;

class RecordLoop {
 public:
  RecordLoop(Service& service, RecordEditor& editor, GoodsRecord& working, RecordStart start,
             int mode, std::string number)
      : service_(service),
        editor_(editor),
        working_(working),
        start_(start),
        mode_(mode),
        number_(std::move(number)) {}

  int Run() {
    for (;;) {
      // The flag is checked before each pass, so an abort raised during a read or in the editor
      // takes effect at the next pass.
      if (service_.session.AbortFlag == 1) {
        service_.link.AcknowledgeAndDrain();
        return kAborted;
      }
      if (const auto done = Pass()) return *done;
    }
  }

 private:
  std::optional<int> Pass() {
    // By code, the number is shown before the slot is read, so Find ends without reading it. By
    // number, it is shown only for a slot that read kOk.
    if (start_ == RecordStart::kByCode) {
      if (ShowNumber()) return kOk;
      return Step(ReadGoodsRecord(service_, number_, working_, &read_));
    }
    const int read = ReadGoodsRecord(service_, number_, working_, &read_);
    if (read == kOk && ShowNumber()) return kOk;
    return Step(read);
  }

  // Shows the slot number in Edit1 for a while; true when that was all ("Найти").
  bool ShowNumber() {
    // Edit1 holds the number only for the wait; the text it held before is put back afterwards.
    const std::string kept = service_.state.ValueText;
    Edit1Change(service_, goods_text::kRecordNumberShown + number_);
    PumpWait(service_.pump, kNumberShownMs);
    if (mode_ == kModeFind) PumpWait(service_.pump, kFoundShownMs);
    Edit1Change(service_, kept);
    return mode_ == kModeFind;
  }

  std::optional<int> Step(int read) {
    if (read == kRecordDeleted) {
      // A deleted slot reached by Next or Previous is passed over in the same direction; reached
      // any other way, it ends the loop with kRecordDeleted.
      if (direction_ == Direction::kForward) return Move(+1);
      if (direction_ == Direction::kBackward) return Move(-1);
      return kRecordDeleted;
    }
    // Any read code other than kOk and kRecordDeleted ends the loop with that code.
    if (read != kOk) return read;
    direction_ = Direction::kNone;
    // Only view mode opens read-only; every other mode edits.
    const EditorMode mode = mode_ == kModeView ? EditorMode::kView : EditorMode::kEdit;
    switch (editor_.RunRecordEditor(service_, working_, mode)) {
      case kOutcomeCancel: return kNotDone;
      case kOutcomeDelete: return Delete();
      case kOutcomeNext: direction_ = Direction::kForward; return Move(+1);
      case kOutcomePrevious: direction_ = Direction::kBackward; return Move(-1);
      case kOutcomeFinish: return kFinished;
      case kOutcomeSave: return Save();
      // Any other outcome, None and Redo included, ends the loop with kInternalError.
      default: return kInternalError;
    }
  }

  // Slots live in 1..N: stepping back from slot 1 ends at the start of the base.
  std::optional<int> Move(int by) {
    // For example, number_ "000001" with by = -1 gives 0, which shows the start message and ends
    // with kOk.
    const long next = std::stol(number_) + by;
    if (next < 1) {
      service_.dialogs.ShowMessage(goods_text::kStartReached);
      return kOk;
    }
    // Written back as a six-digit field, the form the next read expects.
    number_ = DigitField(std::to_string(next), 6);
    return std::nullopt;
  }

  int Delete() {
    // Deleting existing goods is refused while a shift is open, before the question is asked.
    if (IsShiftOpen(service_.session)) {
      service_.dialogs.ShowMessage(goods_text::kShiftOpen);
      return kNotDone;
    }
    if (!service_.dialogs.Ask(goods_text::kDeleteRecord, goods_text::kRequestCaption)) return kNotDone;
    return DeleteGoodsRecord(service_, number_);
  }

  int Save() {
    // Saving over existing goods is refused while a shift is open, before the question is asked.
    if (IsShiftOpen(service_.session)) {
      service_.dialogs.ShowMessage(goods_text::kShiftOpen);
      return kNotDone;
    }
    if (!service_.dialogs.Ask(goods_text::kSaveChanges, goods_text::kRequestCaption)) return kNotDone;
    // The image already read for this slot goes along, so ReplaceGoodsRecord does not read the old
    // record again.
    const ReplacedSlot replaced{number_, read_};
    return ReplaceGoodsRecord(service_, working_, &replaced, true);
  }

  Service& service_;
  RecordEditor& editor_;
  GoodsRecord& working_;
  RecordStart start_;
  int mode_;
  std::string number_;
  std::string read_;  // the record shown, as the terminal sent it
  Direction direction_ = Direction::kNone;
};

// The old record of a slot about to be deleted; a faulty one is kept as it is, since the
// user means to replace it. A ResultCode.
int ReadOldRecord(Service& service, const std::string& number, std::string& image) {
  // A scratch record: only the raw image is wanted, not the parsed fields.
  GoodsRecord scratch;
  const int read = ReadGoodsRecord(service, number, scratch, &image);
  // A faulty old record still supplies its image, which is all WriteBack needs.
  return read == kRecordFaulty ? kOk : read;
}

// The new record did not go in after the old one was deleted: the old one goes back in,
// and the user learns whether the terminal holds it again.
void WriteBack(Service& service, std::string image) {
  BlankNameControls(image);
  if (WriteGoodsImage(service, image) == kOk) {
    service.dialogs.ShowMessage(goods_text::kOldRecordRestored);
    return;
  }
  // The eight characters from offset 14 of the image, with leading zeros removed, name the record
  // in the message.
  std::string code = image.substr(14, 8);
  StripLeadingZeros(code, '0');
  service.dialogs.ShowMessage(goods_text::kRecordWithCode + code + goods_text::kNotRestored);
}

}  // namespace

int ReplaceGoodsRecord(Service& service, GoodsRecord& working, const ReplacedSlot* replaced,
                       bool editing) {
  // The working record is marked live with '7', the same first byte ParseSprLine puts on its
  // images, before it is encoded.
  working.mark.assign(1, '7');
  const EncodedRecord encoded = EncodeGoodsRecord(working);
  // An encoding refusal ends here with kRefusedCan, before the old record is read or deleted.
  if (!encoded.refusal.empty()) {
    service.dialogs.ShowMessage(encoded.refusal);
    return kRefusedCan;
  }
  std::string old;
  if (replaced != nullptr) {
    // The caller's image is used when given; otherwise it is read now, and a failed read returns
    // before anything is deleted.
    if (replaced->image) {
      old = *replaced->image;
    } else if (const int read = ReadOldRecord(service, replaced->number, old); read != kOk) {
      return read;
    }
    const int deleted = DeleteGoodsRecord(service, replaced->number);
    // When editing, a refused delete is reported as a full base; otherwise the delete's own code
    // is returned.
    if (editing && deleted == kRefusedCan) return kAbortedGoodsFull;
    if (deleted != kOk) return deleted;
  }
  const int written = WriteGoodsImage(service, encoded.image);
  // There is an old record to restore only after a delete; with no replaced slot, a failed write
  // just returns its code.
  if (written != kOk && replaced != nullptr) WriteBack(service, old);
  // kRefusedB from the write is reported as a full base.
  return written == kRefusedB ? kAbortedGoodsFull : written;
}

int RunRecordLoop(Service& service, RecordEditor& editor, GoodsRecord& working, RecordStart start,
                  int mode, std::string number) {
  service.form.BitBtn6.visible = true;
  return RecordLoop(service, editor, working, start, mode, std::move(number)).Run();
}

}  // namespace lmk
