#pragma once

#include "goods_handlers.h"
#include "goods_operations.h"
#include "config_handlers.h"
#include "journal_clock.h"
#include "journal_handlers.h"
#include "operations.h"
#include "record_editor.h"
#include "report_handlers.h"

namespace lmk {

// The summary asks the terminal through the journal's information request.
class TerminalJournalInfo : public JournalInfoSource {
 public:
  ResultCode RequestJournalInfo(Service& service, TerminalShift& info) override;
};

// The long operations of the program, each forwarded to the feature that owns it.
class ProgramOperations : public Operations {
 public:
  ProgramOperations(RecordEditor& editor, JournalClock& clock, DifferenceView& differences)
      : editor_(editor), journal_(clock), configCopy_(differences) {}

  ResultCode RunGoodsOperation(Service& service, int mode) override {
    return RunGoodsEntry(service, goods_, editor_, mode);
  }
  ResultCode RunJournalOperation(Service& service) override { return journal_.Run(service); }
  ResultCode ConvertJournal(Service& service) override { return lmk::ConvertJournal(service); }
  ResultCode BuildSummaryReport(Service& service) override {
    return lmk::BuildSummaryReport(service, journalInfo_);
  }
  ResultCode RunConfigOperation(Service& service) override { return configCopy_.Run(service); }

 private:
  RecordEditor& editor_;
  GoodsOperations goods_;  // holds the working goods record for the program's life
  JournalWindowOperation journal_;
  TerminalJournalInfo journalInfo_;
  ConfigWindowOperation configCopy_;
};

}  // namespace lmk
