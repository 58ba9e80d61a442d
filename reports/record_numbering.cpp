#include "record_numbering.h"

#include <algorithm>
#include <limits>

namespace lmk {

RecordNumbering::Taken RecordNumbering::Take(std::uint32_t number, std::uint64_t line) {
  Taken taken;
  if (lines_[number] != 0) {
    taken = {Verdict::kRepeated, lines_[number], previous_};
  } else {
    // A line past the table's reach is kept as the last it can hold: never 0.
    lines_[number] = static_cast<std::uint32_t>(
        std::clamp<std::uint64_t>(line, 1, std::numeric_limits<std::uint32_t>::max()));
    if (any_ && number < previous_) taken = {Verdict::kOutOfOrder, 0, previous_};
    lowest_ = any_ ? std::min(lowest_, number) : number;
    highest_ = any_ ? std::max(highest_, number) : number;
    any_ = true;
  }
  previous_ = number;
  return taken;
}

}  // namespace lmk
