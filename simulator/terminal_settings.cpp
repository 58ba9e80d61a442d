/*
 * Handles command 40, which reads one setting's whole value, and command 41, which writes one part
 * of a setting or runs one of the two setting commands. A write is checked against the setting's
 * layout before it replaces characters in state.settings, so a stored value keeps its length.
 */
#include <string>

#include "commands.h"
#include "entry_request.h"
#include "setting_layouts.h"
#include "variant_contents.h"

namespace lmk::sim {
namespace {

constexpr std::size_t kValueFrom = 5;  // after '0', the setting and the part

// A read numbers setting s as s + 1; the commands have nothing to read.
Reply ReadSetting(std::string_view data, TerminalState& state) {
  const auto number = EntryNumber(data);
  // Number n reads setting n - 1. Reading number 1 would be setting 0, a command, and is refused
  // like an unknown setting.
  if (!number || data.size() != 3 || !FindSetting(*number - 1)) return Refused();
  return EntryAnswer(*number, state.settings[static_cast<std::size_t>(*number - 1)]);
}

Reply RunCommand(int setting, int part, std::string_view value, TerminalState& state) {
  // A command runs only as part 1 with no value; setting 0 is accepted without changing any state
  // here.
  if (part != 1 || !value.empty()) return Refused();
  if (setting == kFactorySettings) ResetTerminalTables(state);
  return Accepted();
}

// A write names the setting itself and the part it replaces.
Reply WriteSetting(std::string_view data, TerminalState& state) {
  const auto setting = EntryNumber(data);
  const auto part = TwoDigitNumber(data, 3);
  if (!setting || !part) return Refused();
  const std::string_view value = data.substr(kValueFrom);
  if (*setting == kPrintSettings || *setting == kFactorySettings) {
    return RunCommand(*setting, *part, value, state);
  }
  const SettingLayout* layout = FindSetting(*setting);
  if (!layout || *part < 1 || static_cast<std::size_t>(*part) > layout->parts.size()) {
    return Refused();
  }
  const auto partIndex = static_cast<std::size_t>(*part - 1);
  if (!Fits(layout->parts[partIndex], value)) return Refused();
  // Only the part's own characters change; part 3 of setting 14 replaces characters 4..6 of its 7.
  state.settings[static_cast<std::size_t>(*setting)].replace(PartOffset(*layout, partIndex),
                                                             value.size(), value);
  return Accepted();
}

}  // namespace

void AddTerminalSettings(CommandTable& table) {
  table.emplace("40", ReadSetting);
  table.emplace("41", WriteSetting);
}

}  // namespace lmk::sim
