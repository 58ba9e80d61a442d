/*
 * Builds and sends the goods requests "20" to "25" over session.link and session.port, then waits
 * on the link for each reply and turns it into a ResultCode. Find and read check the reply frame's
 * length, and read decodes the 78-byte image. The load record "25" is written straight to the port
 * as a built frame, optionally in 16-byte pieces, and then waits for a confirmation rather than an
 * answer.
 */
#include "goods_requests.h"

#include <algorithm>
#include <vector>

#include "digits.h"
#include "frame.h"
#include "goods_image.h"

namespace lmk {

namespace {

// The read reply is the answer's header bytes, the 78-byte image and two more bytes; a reply of
// any other length is refused.
constexpr std::size_t kReadAnswerLength = kAnswerDataPosition + kGoodsImageSize + 2;
constexpr std::size_t kFindAnswerLength = kAnswerDataPosition + goods_width::kSlot + 2;
constexpr std::size_t kFirstRecordPiece = 16;

// A number field: at most `width` characters, digits and blanks only.
bool NumberFits(std::string_view text, std::size_t width) {
  // Blanks pass as well as digits, and an empty text passes too; DigitField then widens the text
  // to the field.
  return text.size() <= width &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// Sends one request; kOk, kInternalError (not built) or kNoAnswer (not written: no reply
// can come).
ResultCode Send(Session& session, std::string_view command, std::string_view data) {
  // Every send status other than sent or unframeable means nothing went out, so no reply is
  // awaited.
  switch (session.link.SendRequest(MakeRequest(command, data))) {
    case kRequestSent: return kOk;
    case kRequestUnframeable: return kInternalError;
    default: return kNoAnswer;
  }
}

// Sends one request and pauses.
ResultCode Send(Session& session, std::string_view command, std::string_view data, std::uint32_t pauseMs) {
  const ResultCode sent = Send(session, command, data);
  if (sent == kOk) PumpWait(session.pump, pauseMs);
  return sent;
}

// An abort inside the abortable wait is the user's, not the terminal's refusal.
ResultCode AbortableAnswer(Session& session) {
  const ResultCode result = session.link.AwaitAnswerAbortable();
  // The abortable wait reports a user abort as a NAK, so a NAK seen while AbortFlag is 1 becomes
  // kAborted.
  if (result == kRefusedNak && session.AbortFlag == 1) return kAborted;
  return result;
}

ResultCode WriteFrame(Session& session, std::string_view command, std::string_view image, bool inPieces) {
  std::vector<std::uint8_t> frame = MakeRequest(command, image);
  std::size_t count = 0;
  // BuildFrame frames the request in place and sets `count`, and only those first `count` bytes
  // are written.
  if (BuildFrame(frame, count) != 0) return kInternalError;
  std::span<const std::uint8_t> rest(frame.data(), count);
  // In pieces, 16 bytes go out and 2 ms pass until at most 16 are left; a 90-byte frame goes as
  // five pieces of 16 and then the last 10.
  while (inPieces && rest.size() > kFirstRecordPiece) {
    if (session.port.WriteBytes(rest.first(kFirstRecordPiece)) != kPortWritten) return kNoAnswer;
    PumpWait(session.pump, 2);
    rest = rest.subspan(kFirstRecordPiece);
  }
  return session.port.WriteBytes(rest) == kPortWritten ? kOk : kNoAnswer;
}

}  // namespace

ResultCode ClearGoodsBase(Session& session) {
  session.progress.Waiting(true);
  ResultCode result = Send(session, "20", "", 30);
  // The waiting display is switched off again even when the send failed.
  if (result == kOk) result = session.link.AwaitAnswer();
  session.progress.Waiting(false);
  return result;
}

ResultCode DeleteGoodsRecord(Session& session, std::string_view number) {
  // The number is checked before DigitField widens it to six, so a longer or non-digit number
  // sends nothing.
  if (!NumberFits(number, goods_width::kSlot)) return kInternalError;
  const ResultCode sent = Send(session, "21", DigitField(number, goods_width::kSlot), 30);
  return sent == kOk ? session.link.AwaitAnswer() : sent;
}

ResultCode FindGoodsCode(Session& session, std::string_view code, std::string& number) {
  if (!NumberFits(code, goods_width::kCode)) return kInternalError;
  const ResultCode sent = Send(session, "22", DigitField(code, goods_width::kCode), 30);
  if (sent != kOk) return sent;
  const ResultCode result = AbortableAnswer(session);
  if (result != kOk) return result;
  const auto frame = session.link.LastFrame();
  // A frame too short to hold six slot bytes after the answer's header is refused before it is
  // read.
  if (frame.size() < kFindAnswerLength) return kInternalError;
  const auto slotStart = frame.begin() + kAnswerDataPosition;
  const std::string slot(slotStart, slotStart + goods_width::kSlot);
  // Only the terminal's CAN says "no such code": an answer that makes no sense is no answer.
  if (!IsDigitRun(slot)) return kInternalError;
  number = slot;
  return kOk;
}

ResultCode WriteGoodsImage(Session& session, std::string_view image) {
  if (image.size() != kGoodsImageSize) return kInternalError;
  const ResultCode sent = Send(session, "23", image, 5);
  return sent == kOk ? session.link.AwaitAnswer() : sent;
}

ResultCode WriteGoodsRecord(Session& session, const GoodsRecord& record) {
  // The checks run before anything is sent, so a refused record costs no exchange.
  const EncodedRecord encoded = EncodeGoodsRecord(record);
  if (!encoded.refusal.empty()) {
    session.talk.ShowMessage(encoded.refusal);
    return kRefusedCan;
  }
  return WriteGoodsImage(session, encoded.image);
}

ResultCode ReadGoodsRecord(Session& session, std::string_view number, GoodsRecord& record,
                           std::string* raw) {
  if (!NumberFits(number, goods_width::kSlot)) return kInternalError;
  // No pause of its own: the write's tick wait is the one before the answer is read.
  const ResultCode sent = Send(session, "24", DigitField(number, goods_width::kSlot));
  if (sent != kOk) return sent;
  const ResultCode result = AbortableAnswer(session);
  if (result != kOk) return result;
  // Anything but a whole record (a short answer, a second status frame) is never taken.
  const auto frame = session.link.LastFrame();
  // Only a frame of exactly the read reply's length is taken, which rules out a short answer or
  // one with a second frame.
  if (frame.size() != kReadAnswerLength) return kInternalError;
  const std::string image(frame.begin() + kAnswerDataPosition,
                          frame.begin() + kAnswerDataPosition + kGoodsImageSize);
  // `raw` is filled before decoding, so a deleted or faulty record still hands back its bytes.
  if (raw != nullptr) *raw = image;
  switch (DecodeGoodsImage(image, record)) {
    case ImageState::kLive: return kOk;
    case ImageState::kDeleted: return kRecordDeleted;
    case ImageState::kFaulty: return kRecordFaulty;
  }
  // Reached only for an ImageState value outside the three cases.
  return kInternalError;
}

ResultCode SendLoadRecord(Session& session, std::string_view image, bool first) {
  if (image.size() != kGoodsImageSize) return kInternalError;
  // Only the first record of a load is written in pieces.
  const ResultCode sent = WriteFrame(session, "25", image, first);
  if (sent != kOk) return sent;
  PumpWait(session.pump, 0);
  return session.link.AwaitConfirmation();
}

ResultCode SendEndOfLoad(Session& session, bool confirm) {
  const ResultCode sent = WriteFrame(session, "25", kEndOfLoadRecord.view(), false);
  if (sent != kOk) return sent;
  // Without a confirmation the end-of-load record gets a 10 ms pause and kOk, whatever the
  // terminal does.
  if (!confirm) {
    PumpWait(session.pump, 10);
    return kOk;
  }
  PumpWait(session.pump, 0);
  return session.link.AwaitConfirmation();
}

}  // namespace lmk
