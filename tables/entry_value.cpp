/*
 * Reads, shows and writes the entry chosen in the service state through the main form's controls.
 * ReadEntryValue asks for the entry and checks the answer's entry number. ShownEntryText fills
 * Edit1 or nastr as the group needs and returns what they show. PutEntryText goes the other way
 * for a stored text, and WriteEntryValue sends the result. EntryValueNames decides which entries
 * are list entries for both directions, by the same rules as its EntryAddress overload.
 */
#include "entry_value.h"

#include <algorithm>

#include "entry_number.h"
#include "register_setting_value.h"
#include "register_settings.h"
#include "shown_values.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "value_field.h"

namespace lmk {

namespace {

constexpr std::size_t kPrefixLength = 10;

// The chosen name of nastr, or Edit1's text for an edit-field entry.
std::optional<std::string> EditorText(const MainForm& form, bool listEntry) {
  // An edit-field entry returns Edit1's caption even when empty; only a list entry gives nullopt,
  // when nastr has nothing selected.
  if (!listEntry) return form.Edit1.caption;
  const Control& nastr = form.nastr;
  if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) {
    return std::nullopt;
  }
  return nastr.items[static_cast<std::size_t>(nastr.selected)];
}

std::optional<std::string> ShownSetting(Service& service, const std::string& value) {
  const auto& state = service.state;
  // The barcode layouts are returned as read, without going through ShowSettingValue.
  if (state.SettingNumber == kBarcodeSetting) return value;
  const SettingShowing shown =
      ShowSettingValue(service, state.SettingNumber, state.FieldNumber, value);
  if (shown != kSettingShown) return std::nullopt;
  return EditorText(service.form, !IsEditFieldSetting(state.SettingNumber, state.FieldNumber));
}

std::optional<std::string> ShownRegister(Service& service, const std::string& value) {
  auto& form = service.form;
  const RegisterShowing shown =
      ShowRegisterSettingValue(form, service.session.RegisterModel, service.state.EntryIndex, value);
  if (shown != kRegisterShown) return std::nullopt;
  Edit1Change(service, form.Edit1.caption);
  // Whether the register entry is a list is judged from nastr having items after
  // ShowRegisterSettingValue filled it.
  return EditorText(form, !form.nastr.items.empty());
}

bool PutListName(Service& service, const std::string& text) {
  auto& nastr = service.form.nastr;
  // The position in this list is the value a write sends, so the list is refilled before the name
  // is searched.
  nastr.items = EntryValueNames(service.state, service.session.RegisterModel).value_or(std::vector<std::string>{});
  const auto found = std::find(nastr.items.begin(), nastr.items.end(), text);
  // A name not in the list leaves nothing selected and makes the put fail.
  nastr.selected = found == nastr.items.end() ? -1 : static_cast<int>(found - nastr.items.begin());
  return nastr.selected >= 0;
}

}  // namespace

ResultCode ReadEntryValue(Service& service, std::string& value) {
  SendReadRequest(service);
  PumpWait(service.pump, 100);
  std::string entryNumber;
  const ResultCode code = ReadEntryReply(service, entryNumber, value);
  if (code != kOk) return code;
  // Example: for SettingNumber 4 the answer must carry 5, so an entry number "05" passes and any
  // other gives kInternalError.
  if (EntryNumberValue(entryNumber) != service.state.SettingNumber + 1) return kInternalError;
  return kOk;
}

std::optional<std::string> ShownEntryText(Service& service, const std::string& value) {
  const int group = service.state.TableGroup;
  if (group == kTerminalSettings) return ShownSetting(service, value);
  if (group == kRegisterSettings) return ShownRegister(service, value);
  if (!IsPlainValueGroup(group)) return std::nullopt;
  const std::string shown = ShownValue(group, value);
  Edit1Change(service, shown);
  return shown;
}

bool PutEntryText(Service& service, const std::string& text) {
  auto& state = service.state;
  if (state.TableGroup == kTerminalSettings && state.SettingNumber == kBarcodeSetting) {
    // Example: a 20-character text gives characters 0..9 as the first prefix and 10..19 as the
    // second; a text of 10 or fewer leaves the second empty.
    state.BarcodePrefix1 = text.substr(0, std::min(text.size(), kPrefixLength));
    state.BarcodePrefix2 = text.size() > kPrefixLength ? text.substr(kPrefixLength) : "";
    return true;
  }
  if (EntryValueNames(state, service.session.RegisterModel)) return PutListName(service, text);
  Edit1Change(service, text);
  return true;
}

std::optional<std::vector<std::string>> EntryValueNames(const ServiceState& state, int model) {
  if (state.TableGroup == kRegisterSettings) {
    const auto* names = RegisterChoiceValues(model, state.EntryIndex);
    if (names == nullptr) return std::nullopt;
    return *names;
  }
  if (state.TableGroup != kTerminalSettings || state.SettingNumber == kBarcodeSetting ||
      IsEditFieldSetting(state.SettingNumber, state.FieldNumber)) {
    return std::nullopt;
  }
  const SettingPart* part = FindSettingPart(state.SettingNumber, state.FieldNumber);
  if (part == nullptr) return std::nullopt;
  return PartNames(*part, model);
}

ResultCode WriteEntryValue(Service& service) {
  switch (SendWriteRequest(service)) {
    case kWriteSent: break;
    // The refused value's message was already shown while the request was built, so the caller has
    // nothing more to say.
    case kWriteRefused: return kAlreadyReported;
    case kWriteNoRequest: return kInternalError;
    case kWriteNotDone: return kNotDone;
  }
  PumpWait(service.pump, 100);
  return service.link.AwaitAnswer();
}

}  // namespace lmk
