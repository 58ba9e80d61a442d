/*
 * Derives a non-factory terminal state from a variant number; variant 0 keeps the defaults. Texts
 * get the variant mark and characters a copy file must handle. Numbers are recomputed from the
 * variant. Settings and register values are rotated within their ranges, so they still fit their
 * layouts. ResetTerminalTables restores only tables and settings, not register settings or
 * identity.
 */
#include "variant_contents.h"

#include <cstdio>

#include "cp1251.h"

namespace lmk::sim {
namespace {

// The discount setting stores a digit the program has one name for: left as it is.
constexpr int kUnnamedSetting = 13;

std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// Moves c forward by `by` inside low..high and wraps around; '5' in '0'..'9' moved by 7 gives '2'.
char Rotated(char c, char low, char high, int by) {
  const int span = high - low + 1;
  return static_cast<char>(low + (c - low + by) % span);
}

// A number moves in its last digit, so it stays inside the ranges the program checks;
// lists and layouts move in every character.
void RotateRun(std::string& value, std::size_t offset, const CharRun& run, int by) {
  // Only a run of more than one decimal digit counts as a number; a one-character run rotates as a
  // list choice.
  const bool number = run.low == '0' && run.high == '9' && run.count > 1;
  const std::size_t first = number ? offset + run.count - 1 : offset;
  // The bound on value.size() keeps writes inside a value shorter than its layout.
  for (std::size_t i = first; i < offset + run.count && i < value.size(); ++i) {
    value[i] = Rotated(value[i], run.low, run.high, by);
  }
}

void VarySettings(std::vector<std::string>& settings, int by) {
  for (const auto& layout : AllSettings()) {
    if (layout.number == kUnnamedSetting) continue;
    std::string& value = settings[static_cast<std::size_t>(layout.number)];
    std::size_t offset = 0;
    for (const auto& part : layout.parts) {
      for (const auto& run : part) {
        RotateRun(value, offset, run, by);
        offset += run.count;
      }
    }
  }
}

void VaryRegisters(RegisterSettingValues& registers, int by) {
  const auto families = RegisterFamilies();
  for (std::size_t f = 0; f < families.size() && f < registers.size(); ++f) {
    const std::string_view kinds = families[f].kinds;
    for (std::size_t k = 0; k < kinds.size() && k < registers[f].size(); ++k) {
      std::string& value = registers[f][k];
      // Only the third character moves; for a kind that is a digit d, it rotates within '0'..d.
      if (kinds[k] == kNumberSetting) value[2] = Rotated(value[2], '0', '9', by);
      if (kinds[k] >= '0' && kinds[k] <= '9') value[2] = Rotated(value[2], '0', kinds[k], by);
    }
  }
}

// Texts with what a copy file has to take care of: blanks at both ends, ";", "=", quotes.
void VaryTexts(TableContents& t, int variant) {
  const std::string mark = std::to_string(variant);
  for (std::size_t i = 0; i < t.operatorNames.size(); ++i) {
    t.operatorNames[i] = cp1251(" Оператор ") + mark + "." + std::to_string(i + 1) + " ";
  }
  // The first operator name is overwritten after the loop so it carries ';', '=' and a quote.
  t.operatorNames[0] = cp1251(" Кассир;=\"") + mark + "\" ";
  for (std::size_t i = 0; i < t.departmentNames.size(); ++i) {
    t.departmentNames[i] = cp1251("Секция ") + mark + "-" + std::to_string(i + 1);
  }
  // The variant is put in front of the existing names, so the factory name stays in the text.
  for (auto& name : t.taxNames) name = cp1251("Налог '") + mark + "' " + name;
  for (std::size_t i = 0; i < t.receiptLines.size(); ++i) {
    t.receiptLines[i] = cp1251("Вариант ") + mark + cp1251(": строка ") + std::to_string(i + 1);
  }
  for (auto& name : t.paymentTypeNames) name = name + " #" + mark;
}

void VaryNumbers(TableContents& t, int variant) {
  for (std::size_t i = 0; i < t.taxRates.size(); ++i) {
    // Rates step by 25 hundredths from entry to entry and wrap at 10000; variant 3 gives 0300,
    // 0325, 0350, 0375.
    t.taxRates[i] = Digits((variant * 100 + static_cast<int>(i) * 25) % 10000, 4);
  }
  for (std::size_t i = 0; i < t.passwords.size(); ++i) {
    // Variant 2 gives 00002001, 00002002 and so on, one per operator.
    t.passwords[i] = Digits(variant * 1000 + static_cast<int>(i) + 1, 8);
  }
  // Each key code shifts by the variant modulo 256; 048 with variant 3 becomes 051.
  for (auto& code : t.keyCodes) code = Digits((std::stoi(code) + variant) % 256, 3);
}

}  // namespace

TerminalState VariantState(int variant, const Identity& identity) {
  TerminalState state;
  state.identity = identity;
  if (variant == 0) return state;
  VaryTexts(state.tables, variant);
  VaryNumbers(state.tables, variant);
  VarySettings(state.settings, variant);
  VaryRegisters(state.registerSettings, variant);
  return state;
}

// Register settings and identity stay as they are.
void ResetTerminalTables(TerminalState& state) {
  state.tables = DefaultTableContents();
  state.settings = InitialSettingValues();
}

}  // namespace lmk::sim
