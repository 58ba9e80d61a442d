#include "report_entries.h"
#include "report_handlers.h"

namespace lmk {

namespace {

EntryOperation ReportOperationOf(ReportOperation operation, JournalInfoSource& source) {
  if (operation == ReportOperation::kBuildSummary) {
    return [&source](Service& service, ActionMode) {
      return BuildSummaryReport(service, source);
    };
  }
  return [](Service& service, ActionMode) { return ConvertJournal(service); };
}

}  // namespace

CatalogueGroup ReportGroup(JournalInfoSource& source) {
  CatalogueGroup group;
  group.number = kFileOperations;
  group.runs = GroupRuns::kFilesOnly;
  for (const ReportEntry& entry : ReportEntries()) {
    // The summary puts the range it found into Edit1 itself: choosing leaves Edit1 alone.
    group.entries.push_back({entry.caption, entry.takesValue, std::nullopt, EntryButtons::kRun,
                             ReportOperationOf(entry.operation, source)});
  }
  return group;
}

}  // namespace lmk
