/*
 * Frames the read request for the chosen entry and takes apart the terminal's answer. The request
 * pairs the group's read command with entry number SettingNumber + 1. In the answer, the entry
 * number sits at bytes 5 and 6, and the value starts at byte 7. The value's length is the frame
 * size minus the 9 overhead bytes, capped at 40.
 */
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
  const TableGroupRow* row = FindTableGroup(group);
  return row == nullptr ? std::string_view{} : row->readCommand;
}

// Clamps to the frame: a start at or past the end gives an empty string, and a count running past
// the end is cut short.
std::string FrameText(std::span<const std::uint8_t> frame, std::size_t first, std::size_t count) {
  if (first >= frame.size()) return {};
  const auto part = frame.subspan(first, std::min(count, frame.size() - first));
  return std::string(part.begin(), part.end());
}

}  // namespace

SendOutcome SendReadRequest(Service& service) {
  const std::string_view command = ReadCommand(service.state.TableGroup);
  // A group with no read command in its row sends nothing, ending the same way as an unframeable
  // request.
  if (command.empty()) return kRequestUnframeable;
  return service.link.SendRequest(
      MakeRequest(command, EntryNumberText(service.state.SettingNumber + 1)));
}

ResultCode ReadEntryReply(Service& service, std::string& entryNumber, std::string& value) {
  const ResultCode code = service.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  const auto frame = service.link.LastFrame();
  // A frame shorter than 7 bytes yields a shorter or empty entry number instead of reading past
  // the end.
  entryNumber = FrameText(frame, kEntryNumberPosition, 2);
  const std::size_t valueLength =
      frame.size() > kAnswerFrameOverhead ? frame.size() - kAnswerFrameOverhead : 0;
  value = FrameText(frame, kValuePosition, std::min(valueLength, kValueLimit));
  return kOk;
}

}  // namespace lmk
