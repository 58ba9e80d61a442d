/*
 * Serves the journal commands "30" to "33" from the journal in TerminalState. They clear the
 * journal, read one record at a time, find a receipt's first record, and report the terminal,
 * shift and state. ReadRecord can inject the one armed RecordFault. Some fault kinds shape the
 * reply here. Others set state.replyFault for the frame layer and still send the normal record.
 */
#include <algorithm>
#include <utility>

#include "commands.h"
#include "journal_state.h"
#include "sim_codec.h"

namespace lmk::sim {
namespace {

// A request for this record number ends a reading. Because the highest stored record number stays
// below it, it never collides with a real record.
constexpr int kEndOfReading = 999999;
constexpr std::uint32_t kEraseMs = 200;
// Receipt numbers sit at characters 7 to 11 of a stored record, after its 6-digit record number
// and 1-character type.
constexpr std::size_t kReceiptPosition = 7;
constexpr std::size_t kReceiptWidth = 5;

// "0" and `width` digits, else nothing.
std::optional<int> NumberField(std::string_view data, std::size_t width) {
  // For width 6, "0000042" gives 42. At most six digits are read, so the int cannot overflow.
  if (data.size() != width + 1 || data[0] != '0') return std::nullopt;
  int value = 0;
  for (const char c : data.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string SixDigits(int value) {
  std::string text = std::to_string(value);
  // Pads on the left to six characters, so 42 becomes "000042". A longer number is kept whole.
  return std::string(6 - std::min<std::size_t>(6, text.size()), '0') + text;
}

Reply RecordAnswer(const std::string& record) { return Reply::Answer("0" + record); }

Reply FaultyRecord(const RecordFault& fault, const std::string& record, TerminalState& state) {
  switch (fault.kind) {
    case RecordFaultKind::kSilence: return Reply::None();
    case RecordFaultKind::kRefusal: return Reply::Status(fault.status);
    case RecordFaultKind::kStatusFrame: return Reply::Status(kAck);
    case RecordFaultKind::kShortRecord: return RecordAnswer(record.substr(0, 5));
    // The CR LF goes at offset 14, two characters into the fields after the receipt number, or at
    // the end of a shorter record.
    case RecordFaultKind::kLineBreak: {
      std::string broken = record;
      const std::size_t inFields = kReceiptPosition + kReceiptWidth + 2;
      broken.insert(std::min(inFields, broken.size()), "\r\n");
      return RecordAnswer(broken);
    }
    // These frame-level faults only set state.replyFault and break out of the switch, so the
    // normal record answer below is still sent.
    case RecordFaultKind::kBadCheckByte: state.replyFault = FrameFault::CorruptCheckByte(); break;
    case RecordFaultKind::kNoise: state.replyFault = FrameFault::Noise({0x55, 0x03, 0xAA, 0x30}); break;
    case RecordFaultKind::kStrayStx: state.replyFault = FrameFault::StrayStx(); break;
    case RecordFaultKind::kSplit: state.replyFault = FrameFault::Split(3, 60); break;
    case RecordFaultKind::kLate: {
      Reply late = RecordAnswer(record);
      late.workMs = fault.lateMs;
      return late;
    }
  }
  return RecordAnswer(record);
}

// "31": the record, the end record after the last one, CAN beyond it; "999999" ends the
// reading and is not answered.
Reply ReadRecord(std::string_view data, TerminalState& state) {
  const auto number = NumberField(data, 6);
  if (!number) return Reply::Status(kCan);
  if (*number == kEndOfReading) return Reply::None();
  JournalState& journal = state.journal;
  const int count = static_cast<int>(journal.records.size());
  // With 300 records, 1 to 300 are records, 301 is the end record, and 0 or 302 get CAN.
  if (*number < 1 || *number > count + 1) return Reply::Status(kCan);
  const std::string record =
      *number <= count ? journal.records[static_cast<std::size_t>(*number - 1)] : EndRecord(journal);
  // The post-decrement runs only when the record number matches, because of the short-circuit &&.
  // With servedFirst 2, the first two requests are served well and the third gets the fault. The
  // exchange disarms the fault so it strikes only once.
  if (journal.fault && journal.fault->record == *number && journal.fault->servedFirst-- <= 0) {
    return FaultyRecord(*std::exchange(journal.fault, std::nullopt), record, state);
  }
  return RecordAnswer(record);
}

// "32": the number of the receipt's first record.
Reply FindReceipt(std::string_view data, TerminalState& state) {
  if (!NumberField(data, kReceiptWidth)) return Reply::Status(kCan);
  const std::string_view receipt = data.substr(1);
  const auto& records = state.journal.records;
  // A linear search that returns the first record whose receipt field matches. Records too short
  // to hold the field are skipped.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].size() >= kReceiptPosition + kReceiptWidth &&
        records[i].compare(kReceiptPosition, kReceiptWidth, receipt) == 0) {
      // The answer is the 1-based record number, so a match at index 0 answers "0000001".
      return Reply::Answer("0" + SixDigits(static_cast<int>(i + 1)));
    }
  }
  return Reply::Status(kCan);
}

// "33": terminal, last shift closure, state digit.
Reply JournalInfo(std::string_view data, TerminalState& state) {
  if (data != "0") return Reply::Status(kCan);
  const JournalState& journal = state.journal;
  // One answer of "0", then the 4-digit terminal and 4-digit shift, then the state character.
  return Reply::Answer("0" + journal.terminal + journal.shift + journal.state);
}

// "30": accepted, erased, confirmed.
Reply ClearJournal(std::string_view data, TerminalState& state) {
  if (data != "0") return Reply::Status(kCan);
  // Only the records are cleared. An armed fault stays armed.
  state.journal.records.clear();
  Reply reply = Reply::StatusThenFinal(kAck, kAck);
  // Gives the reply the erase's duration of kEraseMs.
  reply.workMs = kEraseMs;
  return reply;
}

}  // namespace

void AddJournal(CommandTable& table) {
  table.emplace("30", ClearJournal);
  table.emplace("31", ReadRecord);
  table.emplace("32", FindReceipt);
  table.emplace("33", JournalInfo);
}

}  // namespace lmk::sim
