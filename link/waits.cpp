#include "frame.h"
#include "link.h"
#include "result_codes.h"

namespace lmk {

namespace {

// Position 5 of an accepted frame: a refusal gives its code, anything else `otherwise`.
ResultCode StatusResult(std::uint8_t status, ResultCode otherwise) {
  switch (status) {
    case kNak: return kRefusedNak;
    case kCan: return kRefusedCan;
    case kStatusB: return kRefusedB;
    case kStatusF: return kRefusedF;
    default: return otherwise;
  }
}

bool IsRefusal(std::uint8_t status) { return StatusResult(status, kOk) != kOk; }

constexpr int kSecondPhaseTries = 300;
constexpr std::uint32_t kSecondPhasePause = 25;

}  // namespace

bool Link::Tries(int count, std::uint32_t pauseMs) {
  for (int i = 0; i < count; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) return true;
    PumpWait(pump_, pauseMs);
  }
  return false;
}

ResultCode Link::AwaitAnswer() {
  if (!Tries(50, 15)) return kNoAnswer;
  if (IsRefusal(buffer_[5])) return StatusResult(buffer_[5], kOk);
  return AwaitFollowUp();
}

ResultCode Link::AwaitStatus() {
  if (!Tries(2, 1)) return kNoAnswer;
  return StatusResult(buffer_[5], kOk);
}

ResultCode Link::AwaitConfirmation() {
  for (int i = 0; i < 50; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) {
      return buffer_[5] == kAck ? kOk : StatusResult(buffer_[5], kInternalError);
    }
    PumpWait(pump_, 1);
    if (abortFlag_ == 1) {
      AcknowledgeAndDrain();
      return kInternalError;
    }
  }
  return kNoAnswer;
}

ResultCode Link::AwaitAnswerAbortable() {
  bool accepted = false;
  for (int i = 0; i < 30 && !accepted; ++i) {
    if (ReceiveFrame() == FrameReceipt::kReady) {
      accepted = true;
    } else if (abortFlag_ == 1) {
      AcknowledgeAndDrain();
      return kRefusedNak;
    } else {
      PumpWait(pump_, 15);
    }
  }
  if (!accepted) return kNoAnswer;
  if (IsRefusal(buffer_[5])) return StatusResult(buffer_[5], kOk);
  if (buffer_[1] != kStatusFrameLength) return kOk;
  return AwaitFollowUp();
}

ResultCode Link::AwaitFollowUp() {
  if (!Tries(kSecondPhaseTries, kSecondPhasePause)) return kNoAnswer;
  if (buffer_[1] != kStatusFrameLength) return kOk;
  return StatusResult(buffer_[5], kOk);
}

}  // namespace lmk
