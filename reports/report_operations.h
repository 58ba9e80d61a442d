#pragma once

#include <string>

#include "service.h"

namespace lmk {

// The journal-information reply as the summary needs it.
struct TerminalShift {
  std::string terminal;  // 4 characters as the terminal sent them
  std::string shift;     // the last closed shift, 4 digits
  char state = '0';
};

// Where the summary learns the terminal and its last closed shift: the window adapts the
// journal's request to it, tests and the command-line tool answer it themselves.
class JournalInfoSource {
 public:
  virtual ~JournalInfoSource() = default;
  // Asks over the port the summary has opened; a ResultCode (7 when no shift was closed).
  virtual int RequestJournalInfo(Service& service, TerminalShift& info) = 0;
};

// Group 14, "1.Преобразовать ЭЖ в формат Стелла": a journal file chosen by the engineer
// becomes a report file beside it. Files only.
int ConvertJournal(Service& service);

// Group 14, "2.Сформир.общий отчет в формате Стелла": asks the terminal once, then joins
// the shift reports into the terminal's summary.
int BuildSummaryReport(Service& service, JournalInfoSource& source);

}  // namespace lmk
