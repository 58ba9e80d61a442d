#include <system_error>

#include "journal_conversion.h"
#include "journal_name.h"
#include "report_operations.h"
#include "window_progress.h"

namespace lmk {

namespace {

Outcome ConvertChosenJournal(Service& service) {
  FileDialogRequest request;
  request.folder = service.state.WorkingFolder / "el_gurnal";
  request.filters = {"*.lmk", "*.*"};
  const auto journal = service.dialogs.ChooseFile(request);
  if (!journal) return {kNotDone, {}};
  // Only a file known to be missing ends here silently: one that cannot even be looked at
  // (a loop of links, a folder without search permission) is named by the open that fails.
  std::error_code error;
  if (!std::filesystem::exists(*journal, error) && !error) return {kNotDone, {}};
  std::filesystem::path report;
  if (Outcome refused = CheckJournalName(*journal, report); refused.code != kOk) return refused;
  ReportWindowProgress progress(service);
  return ConvertJournalFile(*journal, report, progress);
}

}  // namespace

int ConvertJournal(Service& service) {
  service.session.AbortFlag = 0;
  const Outcome outcome = ConvertChosenJournal(service);
  if (!outcome.message.empty()) service.dialogs.ShowMessage(outcome.message);
  service.session.AbortFlag = 0;
  return outcome.code;
}

}  // namespace lmk
