/*
 * Lists the two entries of group 14, neither taking a value and both showing only the run button,
 * built once on first call and kept for the program's life.
 */
#include "report_entries.h"

#include "cp1251.h"

namespace lmk {

namespace {

constexpr GroupButtons kRunOnly{false, false, true, false};

std::vector<ReportEntry> AllEntries() {
  return {
      {cp1251("1.Преобразовать ЭЖ в формат Стелла"), false, {}, kRunOnly, ReportOperation::kConvertJournal},
      {cp1251("2.Сформир.общий отчет в формате Стелла"), false, {}, kRunOnly, ReportOperation::kBuildSummary},
  };
}

}  // namespace

const std::vector<ReportEntry>& ReportEntries() {
  static const std::vector<ReportEntry> entries = AllEntries();
  return entries;
}

}  // namespace lmk
