#include <algorithm>
#include <string_view>

#include "entry_number.h"
#include "frame.h"
#include "result_codes.h"
#include "table_groups.h"
#include "table_handlers.h"

namespace lmk {

namespace {

constexpr std::size_t kEntryNumberPosition = 5;
constexpr std::size_t kValuePosition = 7;
// Frame bytes around the value: STX, length, command, "0", entry number, ETX, check byte.
constexpr std::size_t kAnswerFrameOverhead = 9;
constexpr std::size_t kValueLimit = 40;

std::string_view ReadCommand(int group) {
  switch (group) {
    case kOperatorNames:
      return "12";
    case kDepartmentNames:
      return "13";
    case kTaxNames:
      return "14";
    case kReceiptTexts:
      return "15";
    case kPaymentNames:
      return "16";
    case kTaxRates:
      return "17";
    case kPasswords:
      return "18";
    case kTerminalSettings:
      return "40";
    case kKeyboardLayout:
      return "42";
    case kRegisterSettings:
      return "51";
    default:
      return {};
  }
}

std::string FrameText(std::span<const std::uint8_t> frame, std::size_t first, std::size_t count) {
  if (first >= frame.size()) return {};
  const auto part = frame.subspan(first, std::min(count, frame.size() - first));
  return std::string(part.begin(), part.end());
}

}  // namespace

int SendReadRequest(Service& service) {
  const std::string_view command = ReadCommand(service.state.TableGroup);
  if (command.empty()) return kInternalError;
  return service.link.SendRequest(
      MakeRequest(command, EntryNumberText(service.state.SettingNumber + 1)));
}

int ReadEntryReply(Service& service, std::string& entryNumber, std::string& value) {
  const int code = service.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  const auto frame = service.link.LastFrame();
  entryNumber = FrameText(frame, kEntryNumberPosition, 2);
  const std::size_t valueLength =
      frame.size() > kAnswerFrameOverhead ? frame.size() - kAnswerFrameOverhead : 0;
  value = FrameText(frame, kValuePosition, std::min(valueLength, kValueLimit));
  return kOk;
}

}  // namespace lmk
