/*
 * Waits for frames from the link in bounded retry loops and turns the status byte at position 5 of
 * the accepted frame into a ResultCode. Each wait polls ReceiveFrame. It tells the observer, when
 * one is attached, of each empty try and of the final lack of an answer, and it pauses through
 * PumpWait between tries. AwaitAnswer, and AwaitAnswerAbortable for a status-length frame, treat a
 * first frame that is no refusal as a lead-in to AwaitFollowUp, which waits much longer for the
 * second frame. The abortable waits check abortFlag_ after each empty try and call
 * AcknowledgeAndDrain before they give up.
 */
#include "frame.h"
#include "link.h"
#include "result_codes.h"

namespace lmk {

namespace {

// Position 5 of an accepted frame: a refusal gives its code, anything else `otherwise`.
ResultCode StatusResult(std::uint8_t status, ResultCode otherwise) {
  // Only the four refusal statuses map to their own codes; every other byte, ACK included, falls
  // through to `otherwise`.
  switch (status) {
    case kNak: return kRefusedNak;
    case kCan: return kRefusedCan;
    case kStatusB: return kRefusedB;
    case kStatusF: return kRefusedF;
    default: return otherwise;
  }
}

// With kOk as the fallback, any status that is not one of the four refusals compares equal to kOk.
bool IsRefusal(std::uint8_t status) { return StatusResult(status, kOk) != kOk; }

// The follow-up phase allows 300 tries with 25 ms pauses, about 7.5 s of pausing before it reports
// no answer.
constexpr int kSecondPhaseTries = 300;
constexpr std::uint32_t kSecondPhasePause = 25;

}  // namespace

// With no observer attached, the waits run silently.
void Link::TryFailed(std::string_view wait, int number, int tries) {
  if (observer_ != nullptr) observer_->OnEmptyTry(wait, number, tries);
}

void Link::NoAnswer(std::string_view wait, int tries) {
  if (observer_ != nullptr) observer_->OnNoAnswer(wait, tries);
}

void Link::Aborted(std::string_view wait) {
  if (observer_ != nullptr) observer_->OnAborted(wait);
}

// Returns true as soon as a frame is ready. The pause follows every empty try, the last one
// included, so 50 tries of 15 ms pause about 750 ms before NoAnswer.
bool Link::Tries(std::string_view wait, int count, std::uint32_t pauseMs) {
  for (int i = 0; i < count; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) return true;
    TryFailed(wait, i + 1, count);
    PumpWait(pump_, pauseMs);
  }
  NoAnswer(wait, count);
  return false;
}

ResultCode Link::AwaitAnswer() {
  if (!Tries("AwaitAnswer", 50, 15)) return kNoAnswer;
  // A refused first answer ends the wait with the refusal's code; any other first frame always
  // goes on to the follow-up phase.
  if (IsRefusal(buffer_[5])) return StatusResult(buffer_[5], kOk);
  return AwaitFollowUp();
}

ResultCode Link::AwaitStatus() {
  // Two tries 1 ms apart: the status is expected at once.
  if (!Tries("AwaitStatus", 2, 1)) return kNoAnswer;
  return StatusResult(buffer_[5], kOk);
}

ResultCode Link::AwaitConfirmation() {
  for (int i = 0; i < 50; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) {
      // An ACK is success, a refusal gives its own code, and any other status is an internal
      // error.
      return buffer_[5] == kAck ? kOk : StatusResult(buffer_[5], kInternalError);
    }
    TryFailed("AwaitConfirmation", i + 1, 50);
    PumpWait(pump_, 1);
    // Checked after the pause, so an abort raised while the wait pumps is seen before the next
    // try.
    if (abortFlag_ == 1) {
      Aborted("AwaitConfirmation");
      AcknowledgeAndDrain();
      return kInternalError;
    }
  }
  NoAnswer("AwaitConfirmation", 50);
  return kNoAnswer;
}

ResultCode Link::AwaitAnswerAbortable() {
  bool accepted = false;
  // Setting `accepted` ends the loop, so the successful try skips the abort check and the pause.
  for (int i = 0; i < 30 && !accepted; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) {
      accepted = true;
      continue;
    }
    TryFailed("AwaitAnswerAbortable", i + 1, 30);
    if (abortFlag_ == 1) {
      Aborted("AwaitAnswerAbortable");
      AcknowledgeAndDrain();
      // An abort here is reported as a NAK refusal, where AwaitConfirmation gives kInternalError.
      return kRefusedNak;
    }
    PumpWait(pump_, 15);
  }
  if (!accepted) {
    NoAnswer("AwaitAnswerAbortable", 30);
    return kNoAnswer;
  }
  if (IsRefusal(buffer_[5])) return StatusResult(buffer_[5], kOk);
  // A frame of any other length is itself the answer; only a status-length frame that is no
  // refusal leads to the follow-up phase.
  if (buffer_[1] != kStatusFrameLength) return kOk;
  return AwaitFollowUp();
}

ResultCode Link::AwaitFollowUp() {
  if (!Tries("AwaitFollowUp", kSecondPhaseTries, kSecondPhasePause)) return kNoAnswer;
  // A follow-up of another length counts as success without its status being read.
  if (buffer_[1] != kStatusFrameLength) return kOk;
  return StatusResult(buffer_[5], kOk);
}

}  // namespace lmk
