#pragma once

#include <cstddef>
#include <string_view>

#include "texts.h"

namespace lmk {

// How the conversion reads the lines of a journal file; the check foretells it with the same.
inline constexpr std::size_t kJournalHeaderLines = 5;
inline constexpr std::size_t kJournalBlockLines = 500;  // lines up to a receipt end, at most
inline constexpr std::size_t kJournalTypePosition = 6;
inline constexpr std::size_t kJournalEndLineLength = 6;  // the end of the journal: its record number alone

// The end line of a full unload: its CR stands where a record has its type.
inline bool IsJournalEndLine(std::string_view line) {
  return line.size() > kJournalTypePosition && line[kJournalTypePosition] == '\r';
}

}  // namespace lmk
