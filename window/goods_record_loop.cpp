/*
 * Drives the single-record goods entries one slot at a time. Each pass checks AbortFlag and reads
 * the slot into read_; it then either shows the slot's number and stops (Find) or opens the editor
 * and acts on how it was left. Move changes number_ and returns nullopt, so Run makes another
 * pass. By code, the number is shown before reading; by number, only after a successful read.
 * Deleted records are skipped in the last direction moved.
 */
#include "goods_record_loop.h"

#include <optional>

#include "digits.h"
#include "goods_messages.h"
#include "catalogue.h"
#include "value_field.h"

namespace lmk {

namespace {

enum class Direction { kNone, kForward, kBackward };

constexpr std::uint32_t kNumberShownMs = 600;
constexpr std::uint32_t kFoundShownMs = 1000;

class RecordLoop {
 public:
  RecordLoop(Service& service, GoodsOperations& goods, RecordEditor& editor, RecordStart start, ActionMode mode,
             std::string number)
      : service_(service),
        goods_(goods),
        editor_(editor),
        start_(start),
        mode_(mode),
        number_(std::move(number)) {}

  Outcome Run() {
    for (;;) {
      // Checked only between passes, so an abort pressed while the editor or a read is running
      // takes effect once that finishes.
      if (service_.session.AbortFlag == 1) {
        service_.link.AcknowledgeAndDrain();
        return kAborted;
      }
      if (const auto done = Pass()) return *done;
    }
  }

 private:
  std::optional<Outcome> Pass() {
    if (start_ == RecordStart::kByCode) {
      if (ShowNumber()) return kOk;
      return Step(goods_.Read(service_.session, number_, read_));
    }
    const Outcome read = goods_.Read(service_.session, number_, read_);
    // By number, a failed read skips showing and goes to Step, which skips a deleted slot or
    // returns the failure.
    if (read.ok() && ShowNumber()) return kOk;
    return Step(read);
  }

  // Shows the slot number in Edit1 for a while; true when that was all ("Найти").
  bool ShowNumber() {
    const std::string kept = service_.state.ValueText;
    Edit1Change(service_, goods_text::kRecordNumberShown + number_);
    PumpWait(service_.pump, kNumberShownMs);
    // Find adds kFoundShownMs, so its number stays up 1600 ms against 600 for the other modes.
    if (mode_ == kModeFind) PumpWait(service_.pump, kFoundShownMs);
    Edit1Change(service_, kept);
    return mode_ == kModeFind;
  }

  std::optional<Outcome> Step(const Outcome& read) {
    if (read.code == kRecordDeleted) {
      if (direction_ == Direction::kForward) return Move(+1);
      if (direction_ == Direction::kBackward) return Move(-1);
      // A deleted slot with no direction set, such as the first slot read, ends the loop with that
      // outcome.
      return read;
    }
    if (!read.ok()) return read;
    // A live record resets the direction, so skipping stops at the first slot that is not deleted.
    direction_ = Direction::kNone;
    // Every mode but View opens the editor for editing, Run included.
    const EditorMode mode = mode_ == kModeView ? EditorMode::kView : EditorMode::kEdit;
    switch (editor_.RunRecordEditor(goods_.WorkingGoodsRecord(), mode)) {
      case kOutcomeCancel: return kNotDone;
      // Delete removes the slot and ends the loop rather than moving on.
      case kOutcomeDelete: return DeleteGoodsSlot(service_.session, number_);
      case kOutcomeNext: direction_ = Direction::kForward; return Move(+1);
      case kOutcomePrevious: direction_ = Direction::kBackward; return Move(-1);
      case kOutcomeFinish: return Outcome::Shown(kOk);
      case kOutcomeSave: return goods_.Save(service_.session, number_, read_);
      default: return kInternalError;
    }
  }

  // Slots live in 1..N: stepping back from slot 1 ends at the start of the base.
  std::optional<Outcome> Move(int by) {
    // std::stol throws on a non-numeric number_, which the dispatch's UnlessThrown turns into
    // kInternalError; slot 1 stepped by -1 gives 0, hence the start message and kOk.
    const long next = std::stol(number_) + by;
    if (next < 1) {
      service_.dialogs.ShowMessage(goods_text::kStartReached);
      return kOk;
    }
    // Padded back to the slot width, so slot 41 stepped by +1 reads as 42 at goods_width::kSlot
    // digits.
    number_ = DigitField(std::to_string(next), goods_width::kSlot);
    return std::nullopt;
  }

  Service& service_;
  GoodsOperations& goods_;
  RecordEditor& editor_;
  RecordStart start_;
  ActionMode mode_;
  std::string number_;
  std::string read_;  // the record shown, as the terminal sent it
  Direction direction_ = Direction::kNone;
};

}  // namespace

Outcome RunRecordLoop(Service& service, GoodsOperations& goods, RecordEditor& editor, RecordStart start,
                      ActionMode mode, std::string number) {
  // Abort is offered before the first pass because the loop polls AbortFlag between passes.
  service.progress.OfferAbort(true);
  return RecordLoop(service, goods, editor, start, mode, std::move(number)).Run();
}

}  // namespace lmk
