/*
 * Holds the table of register families, each a list of models and a string of setting kinds, and
 * builds lookups and starting values from it. A family's position in kFamilies is the index that
 * FamilyOf returns and the order that InitialRegisterSettings follows.
 */
#include "register_families.h"

#include <algorithm>

namespace lmk::sim {
namespace {

// Ten settings to a line: 1-10, 11-20, ...
constexpr std::string_view kFamilyA =
    "n11121211n"
    "nn11121111"
    "111111n1n1"
    "111311";
constexpr std::string_view kFamilyB =
    "n11121111n"
    "nn41121111"
    "111111n141"
    "11nn1n1n1";
constexpr std::string_view kFamilyC =
    "n111211111"
    "nnn3112111"
    "1111111n11"
    "r1111nn1nn1";
constexpr std::string_view kFamilyD =
    "n111121211"
    "1nnn131121"
    "1111111411"
    "1111111111"
    "n1nnr1";
// Pins each family's number of settings as written: 36, 39, 41 and 46.
static_assert(kFamilyA.size() == 36 && kFamilyB.size() == 39 && kFamilyC.size() == 41 &&
              kFamilyD.size() == 46);

const RegisterFamily kFamilies[] = {
    {{249, 250, 252}, kFamilyA},
    {{6}, kFamilyB},
    {{7}, kFamilyC},
    {{4}, kFamilyD},
};

// A number nobody has set yet reads as 1: register 1, one pulse, one line.
constexpr std::string_view kInitialNumber = "001";
// Every setting that is not a number starts as "000", reserved ones included.
constexpr std::string_view kInitialOther = "000";

}  // namespace

std::span<const RegisterFamily> RegisterFamilies() { return kFamilies; }

std::optional<std::size_t> FamilyOf(int model) {
  // The first family that lists the model wins.
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    const auto& models = kFamilies[i].models;
    if (std::find(models.begin(), models.end(), model) != models.end()) return i;
  }
  return std::nullopt;
}

std::vector<std::string> InitialRegisterValues(const RegisterFamily& family) {
  std::vector<std::string> values;
  for (const char kind : family.kinds) {
    values.emplace_back(kind == kNumberSetting ? kInitialNumber : kInitialOther);
  }
  return values;
}

RegisterSettingValues InitialRegisterSettings() {
  RegisterSettingValues all;
  // One vector per family, in kFamilies order, each as long as that family's kinds.
  for (const auto& family : kFamilies) all.push_back(InitialRegisterValues(family));
  return all;
}

}  // namespace lmk::sim
