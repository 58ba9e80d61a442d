// A read answer of any table group, as any byte stream: the entry number and value the
// collector hands on stay within the frame, and showing the value of a plain group, of
// group 8 (the terminal's settings) or of group 13 (the register's) fills the value list
// and field only with what fits.
#include "fuzz_support.h"
#include "register_models.h"
#include "register_setting_value.h"
#include "register_settings.h"
#include "service.h"
#include "shown_values.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "terminal_settings.h"

using namespace lmk;

namespace {

void RequireListSelection(const Control& list) {
  fuzz::Require(list.selected >= -1);
  fuzz::Require(list.selected < static_cast<int>(list.items.size()));
}

void ShowInGroup(Service& service, std::uint8_t group, std::uint8_t entry, std::uint8_t model,
                 const std::string& value) {
  const int groupNumber = group % kGroupCount + 1;
  if (groupNumber == kTerminalSettings) {
    const auto& entries = TerminalSettingEntries();
    const auto& chosen = entries[entry % entries.size()];
    const SettingShowing shown = ShowSettingValue(service, chosen.setting, chosen.field, value);
    fuzz::Require(shown == kSettingShown || shown == kSettingNothingToShow ||
                  shown == kSettingUnreadable);
  } else if (groupNumber == kRegisterSettings) {
    const int modelNumber = kRegisterModels[model % std::size(kRegisterModels)].model;
    const auto entries = RegisterSettingEntries(modelNumber);
    if (entries.empty()) return;
    const int index = static_cast<int>(entry % entries.size());
    const RegisterShowing shown = ShowRegisterSettingValue(service.form, modelNumber, index, value);
    fuzz::Require(shown >= kRegisterShown && shown <= kRegisterReserved);
  } else if (IsPlainValueGroup(groupNumber)) {
    // A rate gains its point and up to three zeros ("" shows as "0.00").
    fuzz::Require(ShownValue(groupNumber, value).size() <= value.size() + 4);
  }
  RequireListSelection(service.form.nastr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  VirtualClock clock;
  fuzz::LeapPump pump(clock);
  fuzz::FuzzLine line(clock, std::span(data + 3, size - 3));
  fuzz::YesDialogs dialogs;
  Service service(line, pump, dialogs);
  if (service.port.OpenPort(1, 9600) != kPortOpened) return 0;
  std::string entryNumber;
  std::string value;
  const ResultCode code = ReadEntryReply(service, entryNumber, value);
  fuzz::Require(fuzz::IsKnownResult(code));
  if (code != kOk) return 0;
  fuzz::Require(entryNumber.size() <= 2);
  fuzz::Require(value.size() <= 40);
  fuzz::Require(value.size() <= service.link.LastFrame().size());
  ShowInGroup(service, data[0], data[1], data[2], value);
  return 0;
}
