/*
 * Serves the key-code commands "42" and "43" on state.tables.keyCodes. Reads number key k as entry
 * k + 1, while writes use k itself. Write entries 0 and 33 are commands, and 33 restores the
 * default codes.
 */
#include <algorithm>
#include <string>

#include "commands.h"
#include "entry_request.h"
#include "table_contents.h"

namespace lmk::sim {
namespace {

constexpr int kPrintLayout = 0;
constexpr int kFactoryLayout = 33;
constexpr int kHighestKeyCode = 255;
constexpr std::size_t kKeyCodeSize = 3;

int KeyCount(const TerminalState& state) { return static_cast<int>(state.tables.keyCodes.size()); }

// A read numbers key k (1..32) as k + 1.
Reply ReadKey(std::string_view data, TerminalState& state) {
  const auto number = EntryNumber(data);
  if (!number || data.size() != 3) return Refused();
  // Entry 2 is key 1, which is keyCodes[0].
  const int key = *number - 1;
  if (key < 1 || key > KeyCount(state)) return Refused();
  return EntryAnswer(*number, state.tables.keyCodes[static_cast<std::size_t>(key - 1)]);
}

// A write numbers key k as k itself; entries 0 and 33 are commands carrying "000".
Reply WriteKey(std::string_view data, TerminalState& state) {
  const auto key = EntryNumber(data);
  // The code is everything after the 3-character entry number, or empty when the data is shorter.
  const std::string_view code = data.substr(std::min<std::size_t>(3, data.size()));
  // The code must be exactly three digits with a value of 255 or less. This is checked before the
  // layout entries, so "000" is the only code those accept.
  if (!key || code.size() != kKeyCodeSize || !AllDigits(code) ||
      std::stoi(std::string(code)) > kHighestKeyCode) {
    return Refused();
  }
  if (*key == kPrintLayout || *key == kFactoryLayout) {
    if (code != "000") return Refused();
    if (*key == kFactoryLayout) state.tables.keyCodes = DefaultKeyCodes();
    return Accepted();
  }
  // Keys past the table's size are refused. The table never grows.
  if (*key > KeyCount(state)) return Refused();
  state.tables.keyCodes[static_cast<std::size_t>(*key - 1)] = std::string(code);
  return Accepted();
}

}  // namespace

void AddKeyboard(CommandTable& table) {
  table.emplace("42", ReadKey);
  table.emplace("43", WriteKey);
}

}  // namespace lmk::sim
