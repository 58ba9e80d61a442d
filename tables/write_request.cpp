#include <string_view>

#include "cp1251.h"
#include "entry_number.h"
#include "frame.h"
#include "register_setting_write.h"
#include "result_codes.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "terminal_settings.h"
#include "value_fields.h"

namespace lmk {

namespace {

// ValueText as the write works on it: a buffer of 400 characters with its terminator.
constexpr std::size_t kWorkingCopyLimit = 399;

std::string_view TextCommand(int group) {
  switch (group) {
    case kOperatorNames:
      return "02";
    case kDepartmentNames:
      return "03";
    case kTaxNames:
      return "04";
    case kReceiptTexts:
      return "05";
    case kPaymentNames:
      return "06";
    case kTaxRates:
      return "07";
    case kPasswords:
      return "08";
    default:
      return {};
  }
}

CheckedField PlainField(const ServiceState& state, std::string_view text) {
  switch (state.TableGroup) {
    case kTaxRates:
      return TaxRateField(text);
    case kPasswords:
      return PasswordField(text);
    default:
      return {TextField(state.TableGroup, state.RegisterModel, text), {}};
  }
}

// Groups 1..7: the entry numbered from 1, then the value.
int PlainRequest(Service& service, std::string_view text, std::vector<std::uint8_t>& request) {
  const auto& state = service.state;
  const CheckedField checked = PlainField(state, text);
  if (!checked.refusal.empty()) {
    service.dialogs.ShowMessage(checked.refusal);
    return kWriteRefused;
  }
  request = MakeRequest(TextCommand(state.TableGroup),
                        EntryNumberText(state.EntryIndex + 1) + checked.field);
  return kOk;
}

bool ConfirmFactoryLayout(Dialogs& dialogs) {
  return dialogs.Ask(cp1251("Сбросить раскладку клавиатуры\r               Вельта-К-ЛМК \r"
                            "          в 'по умолчанию'?"),
                     cp1251("Запрос выполнения"));
}

// Print and factory layout carry the key code "000"; keys are numbered from 0 here.
int KeyboardRequest(Service& service, std::string_view text, std::vector<std::uint8_t>& request) {
  const int entry = service.state.EntryIndex;
  CheckedField checked{"000", {}};
  if (entry == kKeyboardFactoryEntry && !ConfirmFactoryLayout(service.dialogs)) {
    return kWriteRefused;
  }
  if (entry != kKeyboardPrintEntry && entry != kKeyboardFactoryEntry) checked = KeyCodeField(text);
  if (!checked.refusal.empty()) {
    service.dialogs.ShowMessage(checked.refusal);
    return kWriteRefused;
  }
  request = MakeRequest("43", EntryNumberText(entry) + checked.field);
  return kOk;
}

int WriteRequest(Service& service, std::string_view text, std::vector<std::uint8_t>& request) {
  const auto& state = service.state;
  switch (state.TableGroup) {
    case kTerminalSettings:
      return TerminalSettingRequest(service, text, request);
    case kKeyboardLayout:
      return KeyboardRequest(service, text, request);
    case kRegisterSettings:
      return RegisterSettingRequest(service.dialogs, service.form, state.RegisterModel,
                                    state.EntryIndex, text, request);
    default:
      break;
  }
  if (TextCommand(state.TableGroup).empty()) return kWriteRefused;
  return PlainRequest(service, text, request);
}

}  // namespace

int SendWriteRequest(Service& service) {
  const std::string workingCopy = service.state.ValueText.substr(0, kWorkingCopyLimit);
  std::vector<std::uint8_t> request;
  const int code = WriteRequest(service, workingCopy, request);
  if (code != kOk) return code;
  // A value holding the ETX byte cannot be framed: nothing goes out, and no message.
  // A failed write is left to the answer's wait, which then reports no answer.
  if (service.link.SendRequest(std::move(request)) == 1) return kWriteRefused;
  return kOk;
}

}  // namespace lmk
