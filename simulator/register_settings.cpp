#include <string>

#include "commands.h"
#include "entry_request.h"
#include "register_families.h"

namespace lmk::sim {
namespace {

constexpr std::size_t kValueSize = 3;

// The settings of the attached register, or nullopt when its model is in no family.
struct Attached {
  const RegisterFamily& family;
  std::vector<std::string>& values;
};
std::optional<Attached> AttachedRegister(TerminalState& state) {
  const auto index = FamilyOf(state.identity.model);
  if (!index) return std::nullopt;
  return Attached{RegisterFamilies()[*index], state.registerSettings[*index]};
}

bool IsSetting(const Attached& reg, int k) {
  return k >= 1 && static_cast<std::size_t>(k) <= reg.values.size();
}

bool Allowed(char kind, std::string_view value) {
  if (value.size() != kValueSize || !AllDigits(value) || kind == kReservedSetting) return false;
  if (kind == kNumberSetting) return true;
  return value.substr(0, 2) == "00" && value[2] <= kind;
}

Reply Print(std::string_view data, TerminalState& state) {
  return data == "0" && AttachedRegister(state) ? Accepted() : Refused();
}

// A read numbers setting k as k + 1.
Reply ReadSetting(std::string_view data, TerminalState& state) {
  const auto reg = AttachedRegister(state);
  const auto number = EntryNumber(data);
  if (!reg || !number || data.size() != 3 || !IsSetting(*reg, *number - 1)) return Refused();
  return EntryAnswer(*number, reg->values[static_cast<std::size_t>(*number - 2)]);
}

// A write numbers setting k as k itself.
Reply WriteSetting(std::string_view data, TerminalState& state) {
  const auto reg = AttachedRegister(state);
  const auto k = EntryNumber(data);
  if (!reg || !k || !IsSetting(*reg, *k)) return Refused();
  const auto index = static_cast<std::size_t>(*k - 1);
  const std::string_view value = data.substr(3);
  if (!Allowed(reg->family.kinds[index], value)) return Refused();
  reg->values[index] = std::string(value);
  return Accepted();
}

// Accepted with any model: without a known register there is nothing else to do.
Reply Reset(std::string_view data, TerminalState& state) {
  if (data != "0") return Refused();
  if (const auto reg = AttachedRegister(state)) reg->values = InitialRegisterValues(reg->family);
  return Accepted();
}

}  // namespace

void AddRegisterSettings(CommandTable& table) {
  table.emplace("50", Print);
  table.emplace("51", ReadSetting);
  table.emplace("52", WriteSetting);
  table.emplace("53", Reset);
}

}  // namespace lmk::sim
