/*
 * Checks the per-model register setting tables: entry captions, the factory-reset position, each
 * entry's kind and the value names of choice entries. Families lists the six models that have a
 * table, with their count of numbered settings and their first and last captions. Other models get
 * a table holding only the factory reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1251.h"
#include "register_settings.h"

namespace lmk {
namespace {

struct Family {
  int model;
  // Only numbered settings; the table adds a print entry before them and the factory reset after,
  // hence settings + 2 entries.
  int settings;
  std::string first;
  std::string last;
};

const std::vector<Family>& Families() {
  // Static, so the returned reference stays valid for each caller.
  static const std::vector<Family> families = {
      {249, 36, cp1251("1.Номер ККМ в магазине (1-99)"), cp1251("36.Положение принтера")},
      {250, 36, cp1251("1.Номер ККМ в магазине (1-99)"), cp1251("36.Положение принтера")},
      {252, 36, cp1251("1.Номер ККМ в магазине (1-99)"), cp1251("36.Положение принтера")},
      {6, 39, cp1251("1.Номер ККМ в магазине (1-99)"), cp1251("39.Коэффициент АЦП")},
      {7, 41, cp1251("1.Номер ККМ в магазине (1-99)"), cp1251("41.Печать клише")},
      {4, 46, cp1251("01.Номер ККМ в магазине"), cp1251("46.Печать клише")},
  };
  return families;
}

TEST(RegisterTables, EachFamilyListsPrintSettingsAndFactoryReset) {
  for (const auto& family : Families()) {
    SCOPED_TRACE(family.model);
    const auto entries = RegisterSettingEntries(family.model);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(family.settings) + 2);
    EXPECT_TRUE(HasRegisterFamily(family.model));
    EXPECT_EQ(entries.front(), cp1251("Печать параметров"));
    EXPECT_EQ(entries[1], family.first);
    EXPECT_EQ(entries[static_cast<std::size_t>(family.settings)], family.last);
    EXPECT_EQ(entries.back(), cp1251("Заводские установки"));
    // For model 249 with 36 settings the table has 38 entries and the factory reset is entry 37.
    EXPECT_EQ(RegisterFactoryEntry(family.model), family.settings + 1);
  }
}

TEST(RegisterTables, UnknownModelOffersOnlyTheFactoryReset) {
  for (const int model : {0, 1, 5, 251}) {
    SCOPED_TRACE(model);
    EXPECT_FALSE(HasRegisterFamily(model));
    EXPECT_EQ(RegisterSettingEntries(model), std::vector<std::string>{cp1251("Заводские установки")});
    // For these models entry 0 is the factory reset itself, so it is a command with no value list.
    EXPECT_EQ(RegisterFactoryEntry(model), 0);
    EXPECT_EQ(RegisterEntryKindOf(model, 0), RegisterEntryKind::Command);
    EXPECT_EQ(RegisterChoiceValues(model, 2), nullptr);
  }
}

// A dropped or doubled row shifts every caption after it off its number.
TEST(RegisterTables, EveryCaptionStartsWithItsEntryNumber) {
  for (const auto& family : Families()) {
    const auto entries = RegisterSettingEntries(family.model);
    for (int k = 1; k <= family.settings; ++k) {
      std::string number = std::to_string(k);
      // Model 4 writes numbers below 10 with a leading zero, as in "01."; rfind at position 0
      // tests only the start of the caption.
      if (family.model == 4 && k < 10) number.insert(0, "0");
      EXPECT_EQ(entries[static_cast<std::size_t>(k)].rfind(number + ".", 0), 0u)
          << "model " << family.model << " entry " << k;
    }
  }
}

TEST(RegisterTables, ChoiceNamesStartWithTheirPosition) {
  for (const auto& family : Families()) {
    // The range includes the print and factory entries, which have no names and are skipped.
    for (int k = 0; k <= family.settings + 1; ++k) {
      const auto* names = RegisterChoiceValues(family.model, k);
      if (names == nullptr) continue;
      // A list of one name would offer no choice.
      ASSERT_GE(names->size(), 2u) << "model " << family.model << " entry " << k;
      for (std::size_t i = 0; i < names->size(); ++i) {
        EXPECT_EQ((*names)[i].rfind(std::to_string(i) + " - ", 0), 0u)
            << "model " << family.model << " entry " << k << " item " << i;
      }
    }
  }
}

// The word pairs and level scales exist in both orders; each entry must use its own.
TEST(RegisterTables, MirroredListsAreNotSwapped) {
  struct Case {
    int model;
    int entry;
    std::size_t size;
    std::string first;
  };
  // Each list has a mirror in the other order, so its size and first name are enough to tell the
  // two apart.
  const Case cases[] = {
      {249, 30, 2, cp1251("0 - сокращенный")},
      {6, 32, 2, cp1251("0 - полный")},
      {4, 40, 2, cp1251("0 - полный")},
      {7, 35, 2, cp1251("0 - полный")},
      {249, 34, 4, cp1251("0 - максимум")},
      {7, 14, 4, cp1251("0 - максимум")},
      {4, 16, 4, cp1251("0 - минимум")},
      {6, 13, 5, cp1251("0 - максимум")},
      {4, 28, 5, cp1251("0 - минимум")},
      {6, 39, 2, cp1251("0 - Новый ФР")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " entry " << c.entry);
    const auto* names = RegisterChoiceValues(c.model, c.entry);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->size(), c.size);
    EXPECT_EQ(names->front(), c.first);
  }
}

// The main window's own account of group 13: which entries show the value list, which the
// edit field, and which are print/reset commands.
TEST(RegisterTables, KindsAgreeWithTheCatalogue) {
  struct Range {
    int from, to;
  };
  struct Catalogue {
    int model;
    std::vector<Range> list, edit, special;
  };
  const Catalogue catalogue[] = {
      {249, {{2, 9}, {13, 26}, {28, 28}, {30, 36}}, {{1, 1}, {10, 12}, {27, 27}, {29, 29}},
       {{0, 0}, {37, 37}}},
      {250, {{2, 9}, {13, 26}, {28, 28}, {30, 36}}, {{1, 1}, {10, 12}, {27, 27}, {29, 29}},
       {{0, 0}, {37, 37}}},
      {252, {{2, 9}, {13, 26}, {28, 28}, {30, 36}}, {{1, 1}, {10, 12}, {27, 27}, {29, 29}},
       {{0, 0}, {37, 37}}},
      {6, {{2, 9}, {13, 26}, {28, 32}, {35, 35}, {37, 37}, {39, 39}},
       {{1, 1}, {10, 12}, {27, 27}, {33, 34}, {36, 36}, {38, 38}}, {{0, 0}, {40, 40}}},
      {7, {{2, 10}, {14, 27}, {29, 35}, {38, 38}, {41, 41}},
       {{1, 1}, {11, 13}, {28, 28}, {36, 37}, {39, 40}}, {{0, 0}, {42, 42}}},
      {4, {{2, 11}, {15, 40}, {42, 42}, {45, 46}}, {{1, 1}, {12, 14}, {41, 41}, {43, 44}},
       {{0, 0}, {47, 47}}},
  };
  for (const auto& c : catalogue) {
    // Every slot starts as '?', which no kind maps to, so an entry the catalogue leaves out fails.
    std::vector<char> expected(RegisterSettingEntries(c.model).size(), '?');
    const auto mark = [&](const std::vector<Range>& ranges, char kind) {
      for (const auto& r : ranges) {
        // at() throws on a range past the end of the table, so a wrong catalogue fails loudly.
        for (int k = r.from; k <= r.to; ++k) expected.at(static_cast<std::size_t>(k)) = kind;
      }
    };
    mark(c.list, 'L');
    mark(c.edit, 'E');
    mark(c.special, 'S');
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const auto kind = RegisterEntryKindOf(c.model, static_cast<int>(k));
      // Number maps to 'E' and Command to 'S'; every other kind, Reserved included, maps to 'L'.
      const char actual = kind == RegisterEntryKind::Number    ? 'E'
                          : kind == RegisterEntryKind::Command ? 'S'
                                                               : 'L';
      EXPECT_EQ(actual, expected[k]) << "model " << c.model << " entry " << k;
      // A names list exists exactly for Choice entries, so a reserve entry marked 'L' has none.
      EXPECT_EQ(RegisterChoiceValues(c.model, static_cast<int>(k)) != nullptr,
                kind == RegisterEntryKind::Choice)
          << "model " << c.model << " entry " << k;
    }
  }
}

TEST(RegisterTables, ReservedEntriesAreTheReservePositions) {
  for (const auto& family : Families()) {
    const auto entries = RegisterSettingEntries(family.model);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      // The kind must be Reserved exactly where the caption ends with the reserve word, as at
      // entry 45 of model 4.
      const bool reserveCaption = entries[k].ends_with(cp1251("Резерв").view());
      EXPECT_EQ(RegisterEntryKindOf(family.model, static_cast<int>(k)) ==
                    RegisterEntryKind::Reserved,
                reserveCaption)
          << "model " << family.model << " entry " << k;
    }
  }
}

}  // namespace
}  // namespace lmk
