#pragma once

#include <string>
#include <vector>

#include "table_groups.h"

namespace lmk {

// What an entry of group 14 runs.
enum class ReportOperation {
  kConvertJournal,  // ConvertJournal on a journal file the engineer chooses
  kBuildSummary,    // FindSummaryRange and BuildSummary after the journal information
};

// An entry of group 14 as the window lists it.
struct ReportEntry {
  std::string caption;  // as the entry list shows it (Windows-1251)
  // Whether choosing the entry shows Edit1 for an argument, and the text it is preset to.
  // Neither entry takes one when chosen: the summary puts the range it found there itself
  // and reads it back after its question.
  bool takesValue = false;
  std::string preset;
  GroupButtons buttons;  // "Выполнить" alone
  ReportOperation operation;
};

// The entries of group 14 ("14.Дополнительные операции") in list order.
const std::vector<ReportEntry>& ReportEntries();

}  // namespace lmk
