#include <system_error>

#include "file_work_progress.h"
#include "journal_reports.h"
#include "report_handlers.h"

namespace lmk {

namespace {

Outcome ConvertChosenJournal(Service& service) {
  FileDialogRequest request;
  request.folder = service.state.WorkingFolder / "el_gurnal";
  request.filters = {"*.lmk", "*.*"};
  const auto journal = service.dialogs.ChooseFile(request);
  if (!journal) return kNotDone;
  // Only a file known to be missing ends here silently: one that cannot even be looked at
  // (a loop of links, a folder without search permission) is named by the open that fails.
  std::error_code error;
  if (!std::filesystem::exists(*journal, error) && !error) return kNotDone;
  std::filesystem::path report;
  if (Outcome refused = CheckJournalName(*journal, report); !refused.ok()) return refused;
  FileWorkProgress progress(service.progress, service.pump);
  return ConvertJournal(*journal, report, progress, service.session.AbortFlag);
}

}  // namespace

ResultCode ConvertJournal(Service& service) {
  service.session.AbortFlag = 0;
  const Outcome outcome = ConvertChosenJournal(service);
  if (!outcome.message.empty()) service.dialogs.ShowMessage(outcome.message);
  service.session.AbortFlag = 0;
  return outcome.code;
}

}  // namespace lmk
