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
  std::error_code error;
  if (!journal || !std::filesystem::exists(*journal, error)) return {kNotDone, {}};
  std::filesystem::path report;
  if (Outcome refused = CheckJournalName(*journal, report); refused.code != kOk) return refused;
  WindowProgress progress(service);
  return ConvertJournalFile(*journal, report, progress);
}

}  // namespace

int ConvertJournal(Service& service) {
  service.state.AbortFlag = 0;
  const Outcome outcome = ConvertChosenJournal(service);
  if (!outcome.message.empty()) service.dialogs.ShowMessage(outcome.message);
  service.state.AbortFlag = 0;
  return outcome.code;
}

}  // namespace lmk
