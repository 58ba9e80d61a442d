#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lmk::sim {

// Kinds of a register's settings, one character per setting 1..N.
inline constexpr char kNumberSetting = 'n';
inline constexpr char kReservedSetting = 'r';
// Any other kind is a digit: a choice whose highest value is that digit.

struct RegisterFamily {
  std::vector<int> models;
  std::string_view kinds;
};

std::span<const RegisterFamily> RegisterFamilies();
// Position in RegisterFamilies(); nullopt for a model outside every family.
std::optional<std::size_t> FamilyOf(int model);

// Values of each family's settings 1..N as three characters, in the order of RegisterFamilies().
using RegisterSettingValues = std::vector<std::vector<std::string>>;
std::vector<std::string> InitialRegisterValues(const RegisterFamily& family);
RegisterSettingValues InitialRegisterSettings();

}  // namespace lmk::sim
