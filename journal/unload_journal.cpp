#include "unload_journal.h"

#include <algorithm>

#include "digits.h"
#include "form_controls.h"
#include "journal_file.h"
#include "journal_record.h"
#include "journal_requests.h"
#include "journal_texts.h"
#include "result_codes.h"

namespace lmk {

namespace {

constexpr std::size_t kReceiptLastDigit = 11;

void ShowProgress(Service& service, const JournalInfo& info) {
  auto& form = service.form;
  form.Label8.caption =
      cp1251("Терминал: ") + info.terminal + cp1251(", Смена: ") + info.shift;
  form.Label9.caption = cp1251("Начало выполнения");
  Show(form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
  Hide(form, {&MainForm::Edit1, &MainForm::nastr});
  service.session.AbortFlag = 0;
}

// A new receipt shows when the last digit of its number changes.
void ShowReceipt(Service& service, const std::string& record, char& lastDigit) {
  if (record.size() <= kReceiptLastDigit || record[kReceiptLastDigit] == lastDigit) return;
  lastDigit = record[kReceiptLastDigit];
  std::string number = record.substr(kReceiptPosition, kReceiptWidth);
  StripLeadingZeros(number, '0');
  service.form.Label9.caption = cp1251("Чек: ") + number;
}

struct Outcome {
  int result = kOk;
  bool written = true;  // false once a line could not be written
};

Outcome ReadRecords(Service& service, JournalWriter& writer, int first, int last) {
  char lastDigit = '\0';
  for (int n = first; n <= last; ++n) {
    if (service.session.AbortFlag != 0) {
      service.link.AcknowledgeAndDrain();
      return {kAborted};
    }
    std::string record;
    const int code = RequestRecord(service, n, RecordWait::kFollowUp, record);
    if (code != kOk) return {code};
    ShowReceipt(service, record, lastDigit);
    if (!writer.WriteLine(RecordLine(record))) return {kNotDone, false};
    if (record[kRecordTypePosition] == kEndRecordType) return {kOk};
  }
  SendEndOfReading(service);
  return {kOk};
}

Outcome WriteJournal(Service& service, JournalWriter& writer, const JournalInfo& info,
                     const JournalDateTime& now, int first, int last) {
  for (const auto& line : JournalHeader(info, now)) {
    if (!writer.WriteLine(line)) return {kNotDone, false};
  }
  return ReadRecords(service, writer, first, last);
}

}  // namespace

int UnloadJournal(Service& service, JournalClock& clock, const JournalInfo& info, int first,
                  int last, const std::filesystem::path& file) {
  // "999999" ends a reading: it is never asked for as a record, so a range that holds
  // nothing else is empty.
  last = std::min(last, kLastRecordNumber);
  if (first < 1 || last < first) return kRefusedCan;
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  // A folder that cannot be searched: whether the file is there is unknown, so it is not
  // opened (which would empty it unasked).
  if (error) {
    service.dialogs.ShowMessage(CannotCreateJournalFile(file));
    return kNotDone;
  }
  if (exists && !service.dialogs.Ask(OverwriteQuestion(file), kQuestionTitle)) return kNotDone;
  JournalWriter writer(file);
  if (!writer.ok()) {
    service.dialogs.ShowMessage(CannotCreateJournalFile(file));
    return kNotDone;
  }
  ShowProgress(service, info);
  Outcome outcome = WriteJournal(service, writer, info, clock.Now(), first, last);
  Hide(service.form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
  const bool closed = writer.Close();
  if (!outcome.written || !closed) {
    service.dialogs.ShowMessage(CannotCreateJournalFile(file));
    if (outcome.result == kOk) outcome.result = kNotDone;
  }
  return outcome.result;
}

}  // namespace lmk
