#include "goods_requests.h"

#include <algorithm>
#include <vector>

#include "digits.h"
#include "form_controls.h"
#include "frame.h"
#include "goods_image.h"
#include "result_codes.h"

namespace lmk {

namespace {

constexpr std::size_t kSlotWidth = 6;
constexpr std::size_t kCodeWidth = 8;
constexpr std::size_t kReadAnswerLength = kAnswerDataPosition + kGoodsImageSize + 2;
constexpr std::size_t kFindAnswerLength = kAnswerDataPosition + kSlotWidth + 2;
constexpr std::size_t kFirstRecordPiece = 16;

// A number field: at most `width` characters, digits and blanks only.
bool NumberFits(std::string_view text, std::size_t width) {
  return text.size() <= width &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// Sends one request; kOk, kInternalError (not built) or kNoAnswer (not written: no reply
// can come).
int Send(Service& service, std::string_view command, std::string_view data) {
  const int sent = service.link.SendRequest(MakeRequest(command, data));
  if (sent == 1) return kInternalError;
  return sent == 0 ? kOk : kNoAnswer;
}

// Sends one request and pauses.
int Send(Service& service, std::string_view command, std::string_view data, std::uint32_t pauseMs) {
  const int sent = Send(service, command, data);
  if (sent == kOk) PumpWait(service.pump, pauseMs);
  return sent;
}

// An abort inside the abortable wait is the user's, not the terminal's refusal.
int AbortableAnswer(Service& service) {
  const int result = service.link.AwaitAnswerAbortable();
  if (result == kRefusedNak && service.session.AbortFlag == 1) return kAborted;
  return result;
}

int WriteFrame(Service& service, std::string_view command, std::string_view image, bool inPieces) {
  std::vector<std::uint8_t> frame = MakeRequest(command, image);
  std::size_t count = 0;
  if (BuildFrame(frame, count) != 0) return kInternalError;
  std::span<const std::uint8_t> rest(frame.data(), count);
  while (inPieces && rest.size() > kFirstRecordPiece) {
    if (service.port.WriteBytes(rest.first(kFirstRecordPiece)) != 0) return kNoAnswer;
    PumpWait(service.pump, 2);
    rest = rest.subspan(kFirstRecordPiece);
  }
  return service.port.WriteBytes(rest) == 0 ? kOk : kNoAnswer;
}

}  // namespace

int ClearGoodsBase(Service& service) {
  service.form.Label5.visible = true;
  int result = Send(service, "20", "", 30);
  if (result == kOk) result = service.link.AwaitAnswer();
  service.form.Label5.visible = false;
  return result;
}

int DeleteGoodsRecord(Service& service, std::string_view number) {
  if (!NumberFits(number, kSlotWidth)) return kInternalError;
  const int sent = Send(service, "21", DigitField(number, kSlotWidth), 30);
  return sent == kOk ? service.link.AwaitAnswer() : sent;
}

int FindGoodsCode(Service& service, std::string_view code, std::string& number) {
  if (!NumberFits(code, kCodeWidth)) return kInternalError;
  const int sent = Send(service, "22", DigitField(code, kCodeWidth), 30);
  if (sent != kOk) return sent;
  const int result = AbortableAnswer(service);
  if (result != kOk) return result;
  const auto frame = service.link.LastFrame();
  if (frame.size() < kFindAnswerLength) return kInternalError;
  const std::string slot(frame.begin() + kAnswerDataPosition, frame.begin() + kAnswerDataPosition + kSlotWidth);
  // Only the terminal's CAN says "no such code"; an answer that makes no sense is no answer.
  if (!IsDigitRun(slot)) return kInternalError;
  number = slot;
  return kOk;
}

int WriteGoodsImage(Service& service, std::string_view image) {
  if (image.size() != kGoodsImageSize) return kInternalError;
  const int sent = Send(service, "23", image, 5);
  return sent == kOk ? service.link.AwaitAnswer() : sent;
}

int WriteGoodsRecord(Service& service, const GoodsRecord& record) {
  const EncodedRecord encoded = EncodeGoodsRecord(record);
  if (!encoded.refusal.empty()) {
    service.dialogs.ShowMessage(encoded.refusal);
    return kRefusedCan;
  }
  return WriteGoodsImage(service, encoded.image);
}

int ReadGoodsRecord(Service& service, std::string_view number, GoodsRecord& record,
                    std::string* raw) {
  if (!NumberFits(number, kSlotWidth)) return kInternalError;
  // No pause of its own: the write's tick wait is the one before the answer is read.
  const int sent = Send(service, "24", DigitField(number, kSlotWidth));
  if (sent != kOk) return sent;
  const int result = AbortableAnswer(service);
  if (result != kOk) return result;
  // Anything but a whole record (a short answer, a second status frame) is never taken.
  const auto frame = service.link.LastFrame();
  if (frame.size() != kReadAnswerLength) return kInternalError;
  const std::string image(frame.begin() + kAnswerDataPosition,
                          frame.begin() + kAnswerDataPosition + kGoodsImageSize);
  if (raw != nullptr) *raw = image;
  switch (DecodeGoodsImage(image, record)) {
    case ImageState::kLive: return kOk;
    case ImageState::kDeleted: return kRecordDeleted;
    case ImageState::kFaulty: return kRecordFaulty;
  }
  return kInternalError;
}

int SendLoadRecord(Service& service, std::string_view image, bool first) {
  if (image.size() != kGoodsImageSize) return kInternalError;
  const int sent = WriteFrame(service, "25", image, first);
  if (sent != kOk) return sent;
  PumpWait(service.pump, 0);
  return service.link.AwaitConfirmation();
}

int SendEndOfLoad(Service& service, bool confirm) {
  const int sent = WriteFrame(service, "25", kEndOfLoadRecord.view(), false);
  if (sent != kOk) return sent;
  if (!confirm) {
    PumpWait(service.pump, 10);
    return kOk;
  }
  PumpWait(service.pump, 0);
  return service.link.AwaitConfirmation();
}

}  // namespace lmk
