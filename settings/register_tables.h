#pragma once

#include <string>
#include <vector>

#include "register_settings.h"

namespace lmk {

// How a setting's value is shown and encoded.
struct RegisterValueKind {
  RegisterEntryKind kind;
  int valueList;         // Choice: number of its value list (1..30)
  char highestReserved;  // Reserved: highest third character the register may report
};

constexpr RegisterValueKind Number() { return {RegisterEntryKind::Number, 0, '0'}; }
constexpr RegisterValueKind Choice(int valueList) {
  return {RegisterEntryKind::Choice, valueList, '0'};
}
constexpr RegisterValueKind Reserved(char highest) {
  return {RegisterEntryKind::Reserved, 0, highest};
}

// One setting k (1..N) of a register's table, stored at position k-1.
struct RegisterSettingRow {
  std::string caption;
  RegisterValueKind value;
};

using RegisterTable = std::vector<RegisterSettingRow>;

// The tables of the families A .. D (see kRegisterModels).
const RegisterTable& RegisterTableA();
const RegisterTable& RegisterTableB();
const RegisterTable& RegisterTableC();
const RegisterTable& RegisterTableD();

// Value names of list 1..30, position = value.
const std::vector<std::string>& RegisterValueList(int number);

// The table of a model; nullptr when the model has none.
const RegisterTable* RegisterTableOf(int model);

// The setting at entryIndex 1..N; nullptr for the command entries and outside the table.
const RegisterSettingRow* RegisterSettingAt(int model, int entryIndex);

}  // namespace lmk
