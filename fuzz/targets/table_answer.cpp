// A read answer of any table group, as any byte stream: the entry number and value the
// collector hands on stay within the frame, and the view of a plain group's value, of
// group 8 (the terminal's settings) or of group 13 (the register's) offers and chooses
// only what fits.
#include "entry_read.h"
#include "fuzz_support.h"
#include "register_models.h"
#include "register_setting_value.h"
#include "register_settings.h"
#include "shown_values.h"
#include "table_groups.h"
#include "terminal_settings.h"

using namespace lmk;

namespace {

void RequireListSelection(const ValueView& view) {
  fuzz::Require(view.chosen >= -1);
  fuzz::Require(view.chosen < static_cast<int>(view.names.size()));
}

void ShowInGroup(std::uint8_t group, std::uint8_t entry, std::uint8_t model,
                 const std::string& value) {
  const int groupNumber = group % kGroupCount + 1;
  const int modelNumber = kRegisterModels[model % std::size(kRegisterModels)].model;
  if (groupNumber == kTerminalSettings) {
    const auto& entries = TerminalSettingEntries();
    const auto& chosen = entries[entry % entries.size()];
    RequireListSelection(TerminalSettingView(chosen.setting, chosen.field, modelNumber, value));
  } else if (groupNumber == kRegisterSettings) {
    const auto entries = RegisterSettingEntries(modelNumber);
    if (entries.empty()) return;
    const int index = static_cast<int>(entry % entries.size());
    RequireListSelection(RegisterSettingView(modelNumber, index, value));
  } else if (IsPlainValueGroup(groupNumber)) {
    // A rate gains its point and up to three zeros ("" shows as "0.00").
    fuzz::Require(ShownValue(groupNumber, value).size() <= value.size() + 4);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  VirtualClock clock;
  fuzz::LeapPump pump(clock);
  fuzz::FuzzLine line(clock, std::span(data + 3, size - 3));
  fuzz::YesDialogs dialogs;
  SilentProgress progress;
  Session session(line, pump, dialogs, progress);
  if (session.port.OpenPort(1, 9600) != kPortOpened) return 0;
  std::string entryNumber;
  std::string value;
  const ResultCode code = ReadEntryReply(session, entryNumber, value);
  fuzz::Require(fuzz::IsKnownResult(code));
  if (code != kOk) return 0;
  fuzz::Require(entryNumber.size() <= 2);
  fuzz::Require(value.size() <= 40);
  fuzz::Require(value.size() <= session.link.LastFrame().size());
  ShowInGroup(data[0], data[1], data[2], value);
  return 0;
}
