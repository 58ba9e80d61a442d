/*
 * Gives the summary the size and lines of each shift report, from TTTTSSSS.rep files or from
 * in-memory texts indexed from the first shift.
 */
#include "shift_report_sources.h"

#include <system_error>

#include "shift_files.h"

namespace lmk {

std::uint64_t ShiftReportFiles::Size(int shift) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(ShiftFileName(folder_, terminal_, shift), error);
  // A missing or unreadable file counts as size 0, the same as no report.
  return error ? 0 : size;
}

bool ShiftReportFiles::Open(int shift, LineReader& reader) const {
  return reader.Open(ShiftFileName(folder_, terminal_, shift));
}

const std::string_view* ShiftReportTexts::Text(int shift) const {
  // The shift < first_ test comes first, so a negative difference is never cast to an unsigned
  // index.
  if (shift < first_ || static_cast<std::size_t>(shift - first_) >= texts_.size()) return nullptr;
  return &texts_[static_cast<std::size_t>(shift - first_)];
}

std::uint64_t ShiftReportTexts::Size(int shift) const {
  const auto* text = Text(shift);
  return text != nullptr ? text->size() : 0;
}

bool ShiftReportTexts::Open(int shift, LineReader& reader) const {
  const auto* text = Text(shift);
  if (text == nullptr) return false;
  reader.OpenBytes(*text);
  return true;
}

}  // namespace lmk
