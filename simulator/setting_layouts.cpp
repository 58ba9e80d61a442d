/*
 * Describes the terminal's stored settings as runs of characters and checks writes against them.
 * kSettings gives each setting its parts and its initial text. PartSize and PartOffset find a part
 * inside a value by adding up run counts. Fits checks a proposed part character by character.
 * InitialSettingValues builds the vector, indexed by setting number, that TerminalState starts
 * from.
 */
#include "setting_layouts.h"

#include <algorithm>

namespace lmk::sim {
namespace {

// One digit naming one of `values` choices.
SettingPart List(int values) { return {{1, '0', static_cast<char>('0' + values - 1)}}; }
// Each of the `parts` parts is one such digit and is written on its own; Lists(3, 3) gives setting
// 3 three one-digit parts, as its initial "222" shows.
std::vector<SettingPart> Lists(int parts, int values) {
  return std::vector<SettingPart>(static_cast<std::size_t>(parts), List(values));
}
// One part of `width` decimal digits, replaced as a whole by one write.
SettingPart Number(std::size_t width) { return {{width, '0', '9'}}; }

// Each initial text is as long as its parts together, because writes replace at PartOffset. For
// example, setting 14 is 1 + 3 + 3 = 7 characters, "0060020". Numbers 0 and 35 are commands and
// have no entry here.
const std::vector<SettingLayout> kSettings = {
    {1, {List(7)}, "3"},
    {2, {List(2)}, "0"},
    {3, Lists(3, 3), "222"},
    {4, {List(3)}, "0"},
    {5, {List(2)}, "1"},
    {6, {List(2)}, "1"},
    {7, {List(2)}, "1"},
    {8, {List(4)}, "1"},
    {9, {List(4)}, "0"},
    {10, {List(2)}, "0"},
    {11, {List(2)}, "0"},
    {12, {List(2)}, "0"},
    {13, {List(2)}, "0"},
    {14, {List(3), Number(3), Number(3)}, "0060020"},
    {15, {List(2)}, "0"},
    {16, {List(2)}, "1"},
    {17, {List(3)}, "1"},
    {18, {List(2)}, "0"},
    {19, {List(3)}, "2"},
    {20, {{{1, '3', '9'}}}, "9"},  // the digit count 4..10 as the character 47 above it
    {21, {Number(2), List(2), List(2)}, "0100"},
    {22, Lists(16, 2), "1111111110000000"},
    {23, {List(3), List(2), List(2)}, "000"},
    {24, {List(2)}, "1"},
    {25, {List(2), Number(8)}, "100000000"},
    {26, {Number(3)}, "090"},
    {27, {Number(3)}, "050"},
    {28, {List(2)}, "1"},
    {29, {Number(3), Number(4)}, "0040880"},
    {30, {Number(4)}, "0001"},
    {31, {Number(2), Number(3)}, "15255"},
    {32, {List(2)}, "1"},
    {33, {{{2, '0', '0'}, {1, '0', '2'}}}, "000"},
    {34, {Number(2)}, "04"},
    // Weight barcodes: ten layouts 0..4, then ten first-field lengths 4..6.
    {36, {{{10, '0', '4'}, {10, '4', '6'}}}, "11111111115555555555"},
    {37, {List(2)}, "0"},
};

}  // namespace

const std::vector<SettingLayout>& AllSettings() { return kSettings; }

// Linear search; any number without an entry, the commands 0 and 35 included, gives nullptr.
const SettingLayout* FindSetting(int number) {
  const auto found = std::find_if(kSettings.begin(), kSettings.end(),
                                  [number](const SettingLayout& s) { return s.number == number; });
  return found == kSettings.end() ? nullptr : &*found;
}

std::size_t PartSize(const SettingPart& part) {
  std::size_t size = 0;
  for (const auto& run : part) size += run.count;
  return size;
}

// Adds up the sizes of the parts before partIndex; for setting 29 (3 + 4 digits), part index 1
// starts at offset 3.
std::size_t PartOffset(const SettingLayout& layout, std::size_t partIndex) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < partIndex; ++i) offset += PartSize(layout.parts[i]);
  return offset;
}

// A value of the wrong total length is rejected first, so each substr below has enough characters.
// After that, every run's slice must stay within low..high. For setting 33, "005" fails at its
// third character, which must be '0'..'2'.
bool Fits(const SettingPart& part, std::string_view value) {
  if (value.size() != PartSize(part)) return false;
  for (const auto& run : part) {
    const std::string_view chars = value.substr(0, run.count);
    if (!std::all_of(chars.begin(), chars.end(),
                     [&run](char c) { return c >= run.low && c <= run.high; })) {
      return false;
    }
    value.remove_prefix(run.count);
  }
  return true;
}

// Sized kLastSetting + 1 so a setting number indexes it directly; numbers without a layout stay
// empty.
std::vector<std::string> InitialSettingValues() {
  std::vector<std::string> values(kLastSetting + 1);
  for (const auto& s : kSettings) values[static_cast<std::size_t>(s.number)] = s.initial;
  return values;
}

}  // namespace lmk::sim
