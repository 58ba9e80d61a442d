/*
 * Assembles the program's catalogue and answers the summary report's question about the terminal's
 * journal. TerminalJournalInfo sends the journal's information request on the service's session
 * and copies the terminal, shift and state of the reply into the summary's form. The constructor
 * builds the catalogue's groups in a fixed order and passes the goods, report and
 * configuration-copy groups references to members declared before catalogue_. Because members are
 * initialised in declaration order, those members already exist when the groups take them.
 */
#include "program_catalogue.h"

#include "dump_handlers.h"
#include "goods_handlers.h"
#include "journal_handlers.h"
#include "journal_info.h"
#include "table_handlers.h"

namespace lmk {

// The summary's question answered by the journal's own request on the window's session.
ResultCode TerminalJournalInfo::RequestJournalInfo(Service& service, TerminalShift& info) {
  JournalInfo reply;
  const ResultCode result = lmk::RequestJournalInfo(service.session, reply);
  // `info` is filled even when the request fails, so callers must look at the result before
  // relying on it.
  info = {reply.terminal, reply.shift, reply.state};
  return result;
}

// One line per group, in typ_zag order.
ProgramCatalogue::ProgramCatalogue(RecordEditor& editor, JournalClock& clock,
                                   DifferenceView& differences,
                                   ConfigWindowOperation::Clock copyDate)
    : configCopy_(differences, std::move(copyDate)),
      catalogue_({
          TableCatalogueGroup(kOperatorNames),
          TableCatalogueGroup(kDepartmentNames),
          TableCatalogueGroup(kTaxNames),
          TableCatalogueGroup(kReceiptTexts),
          TableCatalogueGroup(kPaymentNames),
          TableCatalogueGroup(kTaxRates),
          TableCatalogueGroup(kPasswords),
          TableCatalogueGroup(kTerminalSettings, ChooseTerminalSetting),
          TableCatalogueGroup(kKeyboardLayout, ChooseKey),
          GoodsGroup(goods_, editor),
          JournalGroup(clock),
          DumpGroup(),
          TableCatalogueGroup(kRegisterSettings, ChooseRegisterSetting),
          ReportGroup(journalInfo_),
          ConfigCopyGroup(configCopy_),
      }) {}

}  // namespace lmk
