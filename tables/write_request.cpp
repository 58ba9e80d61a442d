/*
 * Builds the write request for the selected entry from its value text and sends it over the link.
 * WriteRequest dispatches by table group. Terminal and register settings go to their own builders,
 * and their results are mapped onto WriteSending. The keyboard layout takes a key code or a fixed
 * "000". Other groups check the text through the value fields and put the entry number in front. A
 * refusal with a message shows it in the dialogs before returning kWriteRefused.
 */
#include <string_view>

#include "cp1251.h"
#include "entry_lists.h"
#include "entry_number.h"
#include "frame.h"
#include "register_setting_write.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "terminal_settings.h"
#include "value_fields.h"

namespace lmk {

namespace {

// ValueText as the write works on it: a buffer of 400 characters with its terminator.
constexpr std::size_t kWorkingCopyLimit = 399;

std::string_view WriteCommand(int group) {
  const TableGroupRow* row = FindTableGroup(group);
  // An empty command marks a group with no plain write; WriteRequest then refuses it without a
  // message.
  return row == nullptr ? std::string_view{} : row->writeCommand;
}

CheckedField PlainField(const ServiceState& state, int model, std::string_view text) {
  switch (state.TableGroup) {
    case kTaxRates:
      return TaxRateField(text);
    case kPasswords:
      return PasswordField(text);
    default:
      // Every group other than tax rates and passwords is accepted after trimming and is never
      // refused here.
      return {TextField(state.TableGroup, model, text), {}};
  }
}

// The request builders below answer kWriteSent once `request` is ready to go.

WriteSending FromSetting(SettingRequestBuild built) {
  switch (built) {
    case kSettingRequestBuilt: return kWriteSent;
    case kSettingWriteRefused: return kWriteRefused;
    case kSettingUnknown: break;
  }
  // kSettingUnknown, and any value outside the enum, ends as kWriteNoRequest.
  return kWriteNoRequest;
}

WriteSending FromRegister(RegisterRequestBuild built) {
  switch (built) {
    case kRegisterRequestBuilt: return kWriteSent;
    case kRegisterValueRefused: return kWriteRefused;
    case kRegisterNotDone: return kWriteNotDone;
    case kRegisterNoSuchEntry: break;
  }
  return kWriteNoRequest;
}

// Groups 1..7: the entry numbered from 1, then the value.
WriteSending PlainRequest(Service& service, std::string_view text,
                          std::vector<std::uint8_t>& request) {
  const auto& state = service.state;
  const CheckedField checked = PlainField(state, service.session.RegisterModel, text);
  if (!checked.refusal.empty()) {
    service.dialogs.ShowMessage(checked.refusal);
    return kWriteRefused;
  }
  request = MakeRequest(WriteCommand(state.TableGroup),
                        EntryNumberText(state.EntryIndex + 1) + checked.field);
  return kWriteSent;
}

bool ConfirmFactoryLayout(Dialogs& dialogs) {
  return dialogs.Ask(cp1251("Сбросить раскладку клавиатуры\r               Вельта-К-ЛМК \r"
                            "          в 'по умолчанию'?"),
                     cp1251("Запрос выполнения"));
}

// Print and factory layout carry the key code "000"; keys are numbered from 0 here.
WriteSending KeyboardRequest(Service& service, std::string_view text,
                             std::vector<std::uint8_t>& request) {
  const int entry = service.state.EntryIndex;
  CheckedField checked{"000", {}};
  // Answering No to the factory-layout question ends the write as refused, with no further
  // message.
  if (entry == kKeyboardFactoryEntry && !ConfirmFactoryLayout(service.dialogs)) {
    return kWriteRefused;
  }
  // Only ordinary keys read the typed text; the print and factory entries keep "000".
  if (entry != kKeyboardPrintEntry && entry != kKeyboardFactoryEntry) checked = KeyCodeField(text);
  if (!checked.refusal.empty()) {
    service.dialogs.ShowMessage(checked.refusal);
    return kWriteRefused;
  }
  // Unlike PlainRequest, EntryIndex goes out as it is, without adding one.
  request = MakeRequest(WriteCommand(kKeyboardLayout), EntryNumberText(entry) + checked.field);
  return kWriteSent;
}

WriteSending WriteRequest(Service& service, std::string_view text,
                          std::vector<std::uint8_t>& request) {
  const auto& state = service.state;
  switch (state.TableGroup) {
    case kTerminalSettings:
      return FromSetting(TerminalSettingRequest(service, text, request));
    case kKeyboardLayout:
      return KeyboardRequest(service, text, request);
    case kRegisterSettings:
      return FromRegister(RegisterSettingRequest(service.dialogs, service.form,
                                                 service.session.RegisterModel, state.EntryIndex, text,
                                                 request));
    default:
      break;
  }
  // A group whose row is missing or names no write command is refused silently.
  if (WriteCommand(state.TableGroup).empty()) return kWriteRefused;
  return PlainRequest(service, text, request);
}

}  // namespace

WriteSending SendWriteRequest(Service& service) {
  const std::string workingCopy = service.state.ValueText.substr(0, kWorkingCopyLimit);
  std::vector<std::uint8_t> request;
  const WriteSending built = WriteRequest(service, workingCopy, request);
  if (built != kWriteSent) return built;
  // A value holding the ETX byte cannot be framed: nothing goes out, and no message.
  // A failed write is left to the answer's wait, which then reports no answer.
  if (service.link.SendRequest(std::move(request)) == kRequestUnframeable) return kWriteRefused;
  return kWriteSent;
}

}  // namespace lmk
