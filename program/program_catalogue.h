#pragma once

#include "catalogue.h"
#include "config_handlers.h"
#include "goods_operations.h"
#include "journal_clock.h"
#include "record_editor.h"
#include "report_handlers.h"

namespace lmk {

// The summary asks the terminal through the journal's information request.
class TerminalJournalInfo : public JournalInfoSource {
 public:
  ResultCode RequestJournalInfo(Service& service, TerminalShift& info) override;
};

// The program's one catalogue of groups and entries, put together from the features' window
// adapters, with what their operations work on. The window reads it for the lists, the
// value field, the buttons and the operation of each action button.
class ProgramCatalogue {
 public:
  ProgramCatalogue(RecordEditor& editor, JournalClock& clock, DifferenceView& differences,
                   ConfigWindowOperation::Clock copyDate = CopyDateNow);
  ProgramCatalogue(const ProgramCatalogue&) = delete;
  ProgramCatalogue& operator=(const ProgramCatalogue&) = delete;

  const Catalogue& catalogue() const { return catalogue_; }
  operator const Catalogue&() const { return catalogue_; }

 private:
  GoodsOperations goods_;  // holds the working goods record for the program's life
  TerminalJournalInfo journalInfo_;
  ConfigWindowOperation configCopy_;
  Catalogue catalogue_;
};

}  // namespace lmk
