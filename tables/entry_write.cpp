#include "entry_write.h"

#include <cstdint>
#include <vector>

#include "cp1251.h"
#include "entry_number.h"
#include "entry_view.h"
#include "frame.h"
#include "register_setting_write.h"
#include "setting_texts.h"
#include "table_entries.h"
#include "table_groups.h"
#include "terminal_settings.h"
#include "texts.h"
#include "value_fields.h"

namespace lmk {

namespace {

// The value as the window's write works on it: a buffer of 400 characters with its terminator.
constexpr std::size_t kWorkingCopyLimit = 399;

// How the request of a write is built.
enum class Request {
  Ready,
  Refused,    // nothing to send, and nothing more to say: refused (the reason said) or declined
  NoRequest,  // no request for the entry
  NotDone,    // a declined register reset or a reserved register entry
};

std::string_view WriteCommand(int group) {
  const TableGroupRow* row = FindTableGroup(group);
  return row == nullptr ? std::string_view{} : row->writeCommand;
}

CheckedField PlainField(int group, int model, std::string_view text) {
  switch (group) {
    case kTaxRates: return TaxRateField(text);
    case kPasswords: return PasswordField(text);
    default: return {TextField(group, model, text), {}};
  }
}

Request FromSetting(SettingRequestBuild built) {
  switch (built) {
    case kSettingRequestBuilt: return Request::Ready;
    case kSettingWriteRefused: return Request::Refused;
    case kSettingUnknown: break;
  }
  return Request::NoRequest;
}

Request FromRegister(RegisterRequestBuild built) {
  switch (built) {
    case kRegisterRequestBuilt: return Request::Ready;
    case kRegisterValueRefused: return Request::Refused;
    case kRegisterNotDone: return Request::NotDone;
    case kRegisterNoSuchEntry: break;
  }
  return Request::NoRequest;
}

// Groups 1..7: the entry numbered from 1, then the value.
Request PlainRequest(Session& session, const EntryAddress& address, std::string_view text,
                     std::vector<std::uint8_t>& request) {
  const CheckedField checked = PlainField(address.group, session.RegisterModel, text);
  if (!checked.refusal.empty()) {
    session.talk.ShowMessage(checked.refusal);
    return Request::Refused;
  }
  request = MakeRequest(WriteCommand(address.group), EntryNumberText(address.entry + 1) + checked.field);
  return Request::Ready;
}

bool ConfirmFactoryLayout(Conversation& talk) {
  return talk.Ask(cp1251("Сбросить раскладку клавиатуры\r               Вельта-К-ЛМК \r"
                         "          в 'по умолчанию'?"),
                  texts::kQuestionTitle);
}

// Print and factory layout carry the key code "000"; keys are numbered from 0 here.
Request KeyboardRequest(Session& session, int entry, std::string_view text,
                        std::vector<std::uint8_t>& request) {
  CheckedField checked{"000", {}};
  if (entry == kKeyboardFactoryEntry && !ConfirmFactoryLayout(session.talk)) return Request::Refused;
  if (entry != kKeyboardPrintEntry && entry != kKeyboardFactoryEntry) checked = KeyCodeField(text);
  if (!checked.refusal.empty()) {
    session.talk.ShowMessage(checked.refusal);
    return Request::Refused;
  }
  request = MakeRequest(WriteCommand(kKeyboardLayout), EntryNumberText(entry) + checked.field);
  return Request::Ready;
}

Request BuildRequest(Session& session, const EntryAddress& address, std::string_view text,
                     std::vector<std::uint8_t>& request) {
  const int model = session.RegisterModel;
  switch (address.group) {
    case kTerminalSettings:
      return FromSetting(TerminalSettingRequest(session.talk, model, address.setting,
                                                address.field, text, request));
    case kKeyboardLayout:
      return KeyboardRequest(session, address.entry, text, request);
    case kRegisterSettings:
      return FromRegister(RegisterSettingRequest(session.talk, model, address.entry, text, request));
    default:
      break;
  }
  if (WriteCommand(address.group).empty()) return Request::Refused;
  return PlainRequest(session, address, text, request);
}

EntryWrite NotSent(Outcome outcome) { return {std::move(outcome), false}; }

}  // namespace

EntryWrite WriteEntry(Session& session, const EntryAddress& address, std::string_view value) {
  // The barcode layouts never pass through the window's buffer.
  const std::string_view text =
      IsBarcodeEntry(address) ? value : value.substr(0, kWorkingCopyLimit);
  std::vector<std::uint8_t> request;
  switch (BuildRequest(session, address, text, request)) {
    case Request::Ready: break;
    case Request::Refused: return NotSent(Outcome::Shown(kAlreadyReported));
    case Request::NoRequest: return NotSent(kInternalError);
    case Request::NotDone:
      session.talk.ShowMessage(setting_texts::kNotDone);
      return NotSent(Outcome::Shown(kNotDone));
  }
  // A value holding the ETX byte cannot be framed: nothing goes out, and no message. A
  // failed write is left to the answer's wait, which then reports no answer.
  if (session.link.SendRequest(std::move(request)) == kRequestUnframeable) {
    return NotSent(Outcome::Shown(kAlreadyReported));
  }
  PumpWait(session.pump, 100);
  return {session.link.AwaitAnswer(), true};
}

}  // namespace lmk
