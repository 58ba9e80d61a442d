/*
 * Reads one configuration entry from the terminal. SendReadRequest frames the group's read command
 * with setting + 1. ReadEntryReply waits for the answer and cuts the entry number and the value
 * out of its frame. ReadEntry checks that the number matches, then turns the raw value into the
 * window's view and an Outcome. A failed wait or a mismatched number clears raw and leaves
 * answered false.
 */
#include "entry_read.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "entry_number.h"
#include "entry_view.h"
#include "frame.h"
#include "setting_texts.h"
#include "table_groups.h"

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

std::string FrameText(std::span<const std::uint8_t> frame, std::size_t first, std::size_t count) {
  if (first >= frame.size()) return {};
  // The count is clipped to what the frame holds, so a short answer gives a shorter or empty text
  // rather than reading past its end.
  const auto part = frame.subspan(first, std::min(count, frame.size() - first));
  return std::string(part.begin(), part.end());
}

Outcome OutcomeOf(ValueShowing showing) {
  switch (showing) {
    case ValueShowing::Shown: return kOk;
    // Print and factory entries have nothing to show; kOk marked as shown keeps callers from
    // saying anything.
    case ValueShowing::NothingToShow: return Outcome::Shown(kOk);
    case ValueShowing::Reserved: return kNotDone;
    case ValueShowing::Unreadable: break;
  }
  return kInternalError;
}

}  // namespace

SendOutcome SendReadRequest(Session& session, const EntryAddress& address) {
  const std::string_view command = ReadCommand(address.group);
  if (command.empty()) return kRequestUnframeable;
  return session.link.SendRequest(MakeRequest(command, EntryNumberText(address.setting + 1)));
}

ResultCode ReadEntryReply(Session& session, std::string& entryNumber, std::string& value) {
  const ResultCode code = session.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  const auto frame = session.link.LastFrame();
  entryNumber = FrameText(frame, kEntryNumberPosition, 2);
  // Example: a 15-byte frame holds 15 - 9 = 6 value characters starting at byte 7; a frame of 9
  // bytes or fewer gives an empty value.
  const std::size_t valueLength =
      frame.size() > kAnswerFrameOverhead ? frame.size() - kAnswerFrameOverhead : 0;
  value = FrameText(frame, kValuePosition, std::min(valueLength, kValueLimit));
  return kOk;
}

EntryRead ReadEntry(Session& session, const EntryAddress& address) {
  EntryRead read;
  SendReadRequest(session, address);
  PumpWait(session.pump, 100);
  std::string entryNumber;
  const ResultCode code = ReadEntryReply(session, entryNumber, read.raw);
  if (code != kOk || EntryNumberValue(entryNumber) != address.setting + 1) {
    read.outcome = code != kOk ? code : kInternalError;
    read.raw.clear();
    return read;
  }
  read.answered = true;
  read.view = EntryValueView(address, session.RegisterModel, read.raw);
  if (read.view.cutUnsupported) session.talk.ShowMessage(setting_texts::kCutUnsupported);
  // The barcode layouts keep their raw characters as text, because their own window shows them,
  // not the view.
  read.text = IsBarcodeEntry(address) ? std::optional(read.raw) : read.view.Text();
  read.outcome = OutcomeOf(read.view.showing);
  return read;
}

}  // namespace lmk
