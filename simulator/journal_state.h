#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lmk::sim {

// Ways the terminal mishandles one record request.
enum class RecordFaultKind {
  kSilence,      // no reply at all
  kRefusal,      // a status frame with `status`
  kBadCheckByte,
  kStatusFrame,  // an ACK status frame where the record belongs
  kShortRecord,  // the record's first 5 characters only
  kLineBreak,    // CR LF among the record's fields
  kNoise,        // line noise before the frame (still readable)
  kStrayStx,     // half the frame, cut off by the whole frame's STX (still readable)
  kSplit,        // the frame in pieces with pauses (still readable)
  kLate,         // the record comes `lateMs` late (still in time)
};

struct RecordFault {
  int record = 1;
  RecordFaultKind kind = RecordFaultKind::kSilence;
  std::uint8_t status = 0x18;
  std::uint32_t lateMs = 2000;
  int servedFirst = 0;  // times the record is served well before the fault strikes
};

// The terminal's electronic journal.
struct JournalState {
  std::string terminal = "0012";  // 4 digits
  std::string shift = "0045";     // 4 digits: the last shift closure
  char state = '0';
  // Record n is records[n - 1], from its 6-digit number on; the end record "E" follows
  // the last one and is not stored.
  std::vector<std::string> records;
  std::optional<RecordFault> fault;  // used once, when its record is asked for
};

// The end record that follows the last stored one.
std::string EndRecord(const JournalState& journal);

}  // namespace lmk::sim
