#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lmk {

// The vocabulary of the terminal settings: where each part sits in a setting's value,
// its value names or digits, its initial text and what a write accepts.

inline constexpr int kPrintSetting = 0;
inline constexpr int kFactorySetting = 35;
inline constexpr int kBarcodeSetting = 36;
// Setting 20 travels as one character: the number plus this offset.
inline constexpr int kAmountWidthOffset = 47;

enum class PartKind {
  List,         // one digit, the position of its value name
  Number,       // `count` decimal digits
  AmountWidth,  // one character whose code minus 47 is the number (setting 20)
  Password,     // 8 characters, written without a check
  ReportType,   // the last of three characters, the first two always "00" (setting 33)
};

struct DigitRange {
  int low;
  int high;
};

struct SettingPart {
  int setting;
  int field;
  PartKind kind;
  std::size_t first;               // position in the setting's value, from 0
  std::size_t count;               // characters the part occupies there
  std::vector<std::string> names;  // List: value names, the first one for digit "0"
  bool namesByModel;               // List: names follow the register model instead
  std::string initial;             // the part's characters before anything is read
  // List: stored digits accepted (default: up to the last name); otherwise the written
  // value's range, none when any digits go.
  std::optional<DigitRange> range;
};

// nullptr when the setting has no such part (also for 0, 35 and 36).
const SettingPart* FindSettingPart(int setting, int field);

// Characters a value of the setting must have for its parts to be read.
std::size_t LayoutLength(int setting);

// The whole value string of the setting before anything is read.
std::string InitialSettingValue(int setting);

// Value names of a list part under the register model.
const std::vector<std::string>& PartNames(const SettingPart& part, int registerModel);

// True when the register model cannot cut paper at all, which the window says.
bool CutUnsupported(int registerModel);

}  // namespace lmk
