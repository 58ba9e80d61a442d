#pragma once

#include <string>

#include "catalogue.h"
#include "result_codes.h"
#include "service.h"

namespace lmk {

// The journal-information reply as the summary needs it.
struct TerminalShift {
  std::string terminal;  // 4 characters as the terminal sent them
  std::string shift;     // the last closed shift, 4 digits
  char state = '0';
};

// Where the summary learns the terminal and its last closed shift: the program adapts the
// journal's request to it, tests answer it themselves.
class JournalInfoSource {
 public:
  virtual ~JournalInfoSource() = default;
  // Asks over the port the summary has opened; kNotDone when no shift was closed.
  virtual ResultCode RequestJournalInfo(Service& service, TerminalShift& info) = 0;
};

// Group 14, "1.Преобразовать ЭЖ в формат Стелла", "Выполнить": the engineer chooses a
// journal file in el_gurnal and its report is written beside it. Files only.
ResultCode ConvertJournal(Service& service);

// Group 14, "2.Сформир.общий отчет в формате Стелла", "Выполнить": asks the terminal once,
// shows the range found in Edit1, and after "Выполнить преобразование?" joins the shift
// reports of the range Edit1 then holds into the terminal's summary.
ResultCode BuildSummaryReport(Service& service, JournalInfoSource& source);

// Group "14.Дополнительные операции" for the catalogue: files only, the summary asking
// `source` for the terminal's shift.
CatalogueGroup ReportGroup(JournalInfoSource& source);

}  // namespace lmk
