/*
 * Names a terminal's shift report and summary files, finds which shift reports exist, and reads
 * shift numbers and "N-M" ranges from text. FindShiftRange probes files backward from the last
 * closed shift, and FindSummaryRange adds a name check and the summary's messages.
 */
#include "shift_files.h"

#include <algorithm>
#include <system_error>

#include "digits.h"
#include "exact_amounts.h"
#include "report_texts.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kRangeDigits = 6;
// The digits of the highest shift number.
constexpr std::size_t kShiftDigits = 5;

bool ShiftFileExists(const std::filesystem::path& folder, std::string_view terminal, int shift) {
  std::error_code error;
  // An error, such as a missing folder, counts as no file.
  return std::filesystem::is_regular_file(ShiftFileName(folder, terminal, shift), error);
}

std::optional<int> RangeNumber(std::string_view text) {
  if (text.size() > kRangeDigits) return std::nullopt;
  const auto value = DigitsNumber(text);
  if (!value || *value > kShiftLimit) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::filesystem::path ShiftFileName(const std::filesystem::path& folder, std::string_view terminal,
                                    int shift) {
  return folder / (std::string(terminal) + DigitField(std::to_string(shift), 4) + ".rep");
}

std::filesystem::path SummaryFileName(const std::filesystem::path& folder,
                                      std::string_view terminal) {
  return folder / (std::string(terminal) + "_lmk.rep");
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Separators, a drive colon and control characters could make the name point outside the
    // folder.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}

std::optional<ShiftRange> FindShiftRange(const std::filesystem::path& folder,
                                         std::string_view terminal, int lastClosed) {
  // For example, lastClosed 7 with reports 5 and 6 but not 7 gives 5-6. With 7 present and 6
  // missing it gives 7-7. A lastClosed below 1, or no report at both lastClosed and lastClosed -
  // 1, gives nullopt.
  const bool lastExists = lastClosed >= 1 && ShiftFileExists(folder, terminal, lastClosed);
  std::optional<int> first;
  if (lastExists) first = lastClosed;
  // The walk stops at the first missing report, so only the unbroken run next to the last closed
  // shift counts.
  for (int shift = lastClosed - 1; shift >= 1 && ShiftFileExists(folder, terminal, shift); --shift) {
    first = shift;
  }
  if (!first) return std::nullopt;
  return ShiftRange{*first, lastExists ? lastClosed : lastClosed - 1};
}

Outcome FindSummaryRange(const std::filesystem::path& folder, std::string_view terminal, int lastClosed,
                         ShiftRange& range) {
  if (!IsPlainName(terminal)) return kInternalError;
  const auto found = FindShiftRange(folder, terminal, lastClosed);
  if (!found) return {kNotDone, kNoFilesText.str()};
  range = *found;
  return {};
}

std::optional<int> ShiftNumber(std::string_view digits) {
  if (digits.size() > kShiftDigits) return std::nullopt;
  const auto value = DigitsNumber(digits);
  if (!value || *value > kShiftLimit) return std::nullopt;
  return static_cast<int>(*value);
}

bool IsShiftRange(const ShiftRange& range) {
  return range.first >= 1 && range.first <= range.last && range.last <= kShiftLimit;
}

// Only the first dash splits the text. Both halves must parse, and then first <= last is checked,
// so "5-3" fails.
std::optional<ShiftRange> ParseShiftRange(std::string_view text) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto first = RangeNumber(text.substr(0, dash));
  const auto last = RangeNumber(text.substr(dash + 1));
  if (!first || !last) return std::nullopt;
  const ShiftRange range{*first, *last};
  if (!IsShiftRange(range)) return std::nullopt;
  return range;
}

std::string ShiftRangeText(const ShiftRange& range) {
  return std::to_string(range.first) + "-" + std::to_string(range.last);
}

}  // namespace lmk
