#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "outcome.h"

namespace lmk {

struct ShiftRange {
  int first = 0;
  int last = 0;
};

// TTTTSSSS.rep: the report of one shift, the shift as four digits at least.
std::filesystem::path ShiftFileName(const std::filesystem::path& folder, std::string_view terminal,
                                    int shift);
// TTTT_lmk.rep: the summary.
std::filesystem::path SummaryFileName(const std::filesystem::path& folder,
                                      std::string_view terminal);

// A name part that came from outside can only name a file in the folder.
bool IsPlainName(std::string_view name);

// The consecutive shifts with reports, ending at the last closed shift or the one before.
std::optional<ShiftRange> FindShiftRange(const std::filesystem::path& folder,
                                         std::string_view terminal, int lastClosed);
// The same as the summary offers it: kInternalError for a terminal that would name more than
// a file, kNotDone with "Нет файлов для обработки" when no report is there.
Outcome FindSummaryRange(const std::filesystem::path& folder, std::string_view terminal, int lastClosed,
                         ShiftRange& range);

// A shift number as the journal information or a command line gives it: 1 to 5 digits, at
// most kShiftLimit.
std::optional<int> ShiftNumber(std::string_view digits);

// 1 <= first <= last <= kShiftLimit.
bool IsShiftRange(const ShiftRange& range);
// "N-M": 1 to 6 digits each, 1 <= N <= M <= kShiftLimit.
std::optional<ShiftRange> ParseShiftRange(std::string_view text);
std::string ShiftRangeText(const ShiftRange& range);

}  // namespace lmk
