#pragma once

#include "journal_clock.h"
#include "journal_operations.h"
#include "operations.h"
#include "report_operations.h"

namespace lmk {

// The summary asks the terminal through the journal's information request.
class TerminalJournalInfo : public JournalInfoSource {
 public:
  int RequestJournalInfo(Service& service, TerminalShift& info) override;
};

// The long operations of the program, each forwarded to the feature that owns it.
class ProgramOperations : public Operations {
 public:
  explicit ProgramOperations(JournalClock& clock) : journal_(clock) {}

  int RunGoodsOperation(Service& service, int mode) override;
  int RunJournalOperation(Service& service) override { return journal_.Run(service); }
  int ConvertJournal(Service& service) override { return lmk::ConvertJournal(service); }
  int BuildSummaryReport(Service& service) override {
    return lmk::BuildSummaryReport(service, journalInfo_);
  }

 private:
  JournalOperations journal_;
  TerminalJournalInfo journalInfo_;
};

}  // namespace lmk
