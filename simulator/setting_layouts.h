#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lmk::sim {

// Characters of a setting's value that share one range.
struct CharRun {
  std::size_t count;
  char low;
  char high;
};

// What one write of a setting replaces: consecutive runs.
using SettingPart = std::vector<CharRun>;

// A terminal setting: its value is its parts one after another.
struct SettingLayout {
  int number;
  std::vector<SettingPart> parts;
  std::string_view initial;
};

// Setting numbers that are commands rather than stored values.
inline constexpr int kPrintSettings = 0;
inline constexpr int kFactorySettings = 35;
inline constexpr int kLastSetting = 37;

// nullptr for a command or an unknown number.
const SettingLayout* FindSetting(int number);
const std::vector<SettingLayout>& AllSettings();

std::size_t PartSize(const SettingPart& part);
std::size_t PartOffset(const SettingLayout& layout, std::size_t partIndex);
bool Fits(const SettingPart& part, std::string_view value);

// Initial values by setting number 0..kLastSetting; the commands hold empty texts.
std::vector<std::string> InitialSettingValues();

}  // namespace lmk::sim
