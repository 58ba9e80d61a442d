/*
 * Builds the "01" identification request and reads its answer frame into an Identification.
 * Identify drains the link, sends the request and waits for the answer, which the user may abort.
 * It then parses the last frame with ReadIdentification and stores the model in the session, and
 * the mode only when the answer is whole. ReadIdentification fills the fields in frame order and
 * returns early at the first malformed part, so a late failure keeps what was already read.
 */
#include "identification.h"

#include <algorithm>
#include <optional>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "register_models.h"
#include "result_codes.h"
#include "texts.h"

namespace lmk {

namespace {

// Offsets into the answer frame: the model digits at 6, the name's 16 bytes at 9, the mode digits
// at 55.
constexpr std::size_t kModelAt = 6;
constexpr std::size_t kNameAt = 9;
constexpr std::size_t kNameSize = 16;
constexpr std::size_t kModeAt = 55;

// Three ASCII digits at `at`, nullopt when any is not a digit.
std::optional<int> ThreeDigits(std::span<const std::uint8_t> frame, std::size_t at) {
  // subspan needs at + 3 bytes in the frame; ReadIdentification checks kIdentificationMinLength
  // (60) first, which covers the mode digits at 55..57.
  const auto field = frame.subspan(at, 3);
  return DigitsValue(std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
}

std::string NameAt(std::span<const std::uint8_t> frame) {
  const auto field = frame.subspan(kNameAt, kNameSize);
  // The name ends at its first zero byte, or runs the full 16 bytes when there is none.
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

}  // namespace

std::vector<std::uint8_t> IdentificationRequest(const std::string& valueText) {
  // A value text longer than 8 characters is cut to its first 8 before it becomes the digit field.
  return MakeRequest("01", DigitField(valueText.substr(0, kPasswordWidth), kPasswordWidth));
}

std::string UnknownRegisterName() { return cp1251("Неизвестный тип ФР"); }

std::string CentredName(const std::string& name) {
  if (name.size() > kNameSize) return name;
  // Example: a 10-character name gets (16 - 10) / 2 + 1 = 4 blanks, and a 16-character name gets
  // 1.
  return std::string((kNameSize - name.size()) / 2 + 1, ' ') + name;
}

Identification ReadIdentification(std::span<const std::uint8_t> frame) {
  Identification id;
  // Starts as kInternalError so that every early return reports a malformed answer.
  id.result = kInternalError;
  if (frame.size() < kIdentificationMinLength) return id;
  const auto model = ThreeDigits(frame, kModelAt);
  if (!model) return id;
  id.reportedModel = *model;
  id.name = NameAt(frame);
  // Only a model found in kRegisterModels is kept; any other number leaves registerModel 0 and
  // labels the register unknown, while reportedModel and name still hold what was sent.
  if (FindRegisterModel(*model) != nullptr) {
    id.registerModel = *model;
    id.label = CentredName(NameAt(frame));
  } else {
    id.label = CentredName(UnknownRegisterName());
  }
  const auto mode = ThreeDigits(frame, kModeAt);
  if (!mode) return id;
  // Only the low 8 bits survive: a mode of 300 becomes 44.
  id.mode = static_cast<std::uint8_t>(*mode & 0xFF);
  id.result = kOk;
  return id;
}

Identification Identify(Session& session, const std::string& password) {
  session.link.DrainLine();
  Identification id;
  // A request that cannot be framed reports kInternalError without any wait.
  if (session.link.SendRequest(IdentificationRequest(password)) == kRequestUnframeable) {
    id.result = kInternalError;  // nothing went out
    return id;
  }
  PumpWait(session.pump, 1);
  // A wait that does not end in kOk returns its code with nothing read, and the session is left
  // untouched.
  const ResultCode waited = session.link.AwaitAnswerAbortable();
  if (waited != kOk) {
    id.result = waited;
    return id;
  }
  id = ReadIdentification(session.link.LastFrame());
  // Set from any parsed answer: a frame too short or with bad model digits sets the session's
  // model to 0. The mode changes only on kOk.
  session.RegisterModel = id.registerModel;
  if (id.result == kOk) session.RegisterMode = id.mode;
  return id;
}

}  // namespace lmk
