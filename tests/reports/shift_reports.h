#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "journal_fixtures.h"
#include "shift_files.h"

namespace lmk::test {

// A converted line of receipt `receipt` numbered `number`.
inline std::string ReportLine(int number, int receipt, std::string_view code = "1") {
  return std::to_string(number) + ";05.03.2009;14:20:00;" + std::string(code) + ";12;" +
         std::to_string(receipt) + ";3;;1;1.00;1.000;1.00;";
}

// The report of shift `shift` of terminal 0012 with these converted lines.
inline void WriteShiftReport(const std::filesystem::path& folder, int shift,
                             const std::vector<std::string>& lines) {
  std::vector<std::string> all{"#", "12", std::to_string(shift)};
  all.insert(all.end(), lines.begin(), lines.end());
  WriteFile(ShiftFileName(folder, "0012", shift), Lines(all));
}

}  // namespace lmk::test
