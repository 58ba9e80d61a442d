#include "cp1251.h"
#include "digits.h"
#include "form_controls.h"
#include "value_field.h"
#include "journal_info.h"
#include "journal_names.h"
#include "journal_operations.h"
#include "journal_range.h"
#include "journal_record.h"
#include "journal_requests.h"
#include "result_codes.h"
#include "unload_journal.h"

namespace lmk {

namespace {

constexpr int kSearchLimit = 250;
constexpr std::size_t kFirstRecordWidth = 6;

std::string Unpadded(int number) {
  std::string text = std::to_string(number);
  StripLeadingZeros(text, '0');
  return text;
}

// "32": the number of the receipt's first record, which must be a record number.
int FindReceipt(Service& service, int receipt, int& firstRecord) {
  const int sent = SendJournalRequest(service, FindReceiptRequest(receipt));
  if (sent != kOk) return sent;
  PumpWait(service.pump, 30);
  const int code = service.link.AwaitAnswerAbortable();
  if (code != kOk) return code;
  const std::string answer = AnswerData(service.link.LastFrame());
  const auto number = DigitsValue(answer.substr(0, kFirstRecordWidth));
  if (answer.size() < kFirstRecordWidth || !number || *number < 1 ||
      *number > kLastRecordNumber) {
    return kInternalError;
  }
  firstRecord = *number;
  return kOk;
}

// Does record n belong to the receipt? Record 999999 does not exist: the receipt ends there.
int Belongs(Service& service, int n, int receipt, bool& belongs) {
  belongs = false;
  if (n > kLastRecordNumber) return kOk;
  std::string record;
  const int code = RequestRecord(service, n, RecordWait::kAbortable, record);
  if (code != kOk) return code;
  belongs = ReceiptNumberOf(record) == receipt;
  return kOk;
}

// Reads on after the first record until one belongs to another receipt; `lastRecord` is
// the one before it.
int FindReceiptEnd(Service& service, int receipt, int firstRecord, int& lastRecord) {
  for (int n = firstRecord + 1; n <= firstRecord + kSearchLimit; ++n) {
    bool belongs = false;
    const int code = Belongs(service, n, receipt, belongs);
    if (code != kOk) return code;
    if (!belongs) {
      Hide(service.form, {&MainForm::Label5});
      SendEndOfReading(service);
      lastRecord = n - 1;
      Edit1Change(service, cp1251("Номера записей: ") + Unpadded(firstRecord) + "-" +
                               std::to_string(lastRecord));
      return kOk;
    }
  }
  SendEndOfReading(service);
  service.dialogs.ShowMessage(cp1251("Окончание чека не найдено"));
  return kNotDone;
}

int UnloadReceipt(Service& service, JournalClock& clock, int receipt, int firstRecord,
                  int lastRecord) {
  Show(service.form, {&MainForm::Label5});
  service.link.AwaitStatus();  // whatever it brings
  JournalInfo info;
  const int code = RequestJournalInfo(service, info);
  if (code != kOk) return code;
  // Only an empty range is nothing to do; a refusal during the transfer stays a refusal.
  if (lastRecord < firstRecord) return kOk;
  const int result = UnloadJournal(service, clock, info, firstRecord, lastRecord,
                                   JournalFilePath(service.state, info, ReceiptExtension(receipt)));
  // The unload hid the value field; the next receipt number is typed there.
  Show(service.form, {&MainForm::Edit1});
  return result;
}

}  // namespace

int RunReceiptOperation(Service& service, JournalClock& clock, bool unload) {
  const auto receipt = ParseReceiptNumber(service.state.ValueText);
  if (!receipt) {
    service.dialogs.ShowMessage(cp1251("Ошибка задания номера чека"));
    return kNotDone;
  }
  Show(service.form, {&MainForm::Label5});
  int firstRecord = 0;
  int code = FindReceipt(service, *receipt, firstRecord);
  if (code != kOk) return code;
  Edit1Change(service, cp1251("Нач.номер: ") + Unpadded(firstRecord));
  int lastRecord = 0;
  code = FindReceiptEnd(service, *receipt, firstRecord, lastRecord);
  if (code != kOk || !unload) return code;
  return UnloadReceipt(service, clock, *receipt, firstRecord, lastRecord);
}

}  // namespace lmk
