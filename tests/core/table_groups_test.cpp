/*
 * Checks the static table of groups and the list of register models. Groups must be numbered from
 * 1 to kGroupCount in order, and each name must start with its number and a dot. Groups up to
 * kPasswords must write with the command ten below their read command. Rulers and text widths must
 * go together, and only the listed model numbers may be found.
 */
#include "table_groups.h"

#include <gtest/gtest.h>

#include "cp1251.h"
#include "register_models.h"

namespace lmk {
namespace {

TEST(TableGroups, OneRowPerLineOfTheGroupListInItsOrder) {
  const auto& groups = TableGroups();
  ASSERT_EQ(groups.size(), static_cast<std::size_t>(kGroupCount));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].number, static_cast<int>(i) + 1);
    // For i = 9 the compared prefix is three characters, "10.", so two-digit numbers are checked
    // in full.
    EXPECT_EQ(groups[i].name.substr(0, std::to_string(i + 1).size() + 1),
              std::to_string(i + 1) + ".");
  }
  EXPECT_EQ(groups.front().name, cp1251("1.Реквизиты операторов"));
  EXPECT_EQ(groups[13].name, cp1251("14.Дополнительные операции"));
  EXPECT_EQ(groups.back().name, cp1251("15.Копия настроек"));
  EXPECT_EQ(FindTableGroup(0), nullptr);
  EXPECT_EQ(FindTableGroup(kGroupCount + 1), nullptr);
}

// A group read with one command is written with the command ten below it.
TEST(TableGroups, PlainGroupsWriteWithTheirReadCommandLessTen) {
  for (const auto& group : TableGroups()) {
    // Groups numbered above kPasswords are skipped, so only the lower groups must follow the
    // ten-below rule.
    if (group.number > kPasswords) continue;
    SCOPED_TRACE(group.number);
    ASSERT_EQ(group.readCommand.size(), 2u);
    ASSERT_EQ(group.writeCommand.size(), 2u);
    // For example, a read command "25" requires the write command "15".
    EXPECT_EQ(std::stoi(std::string(group.readCommand)) - 10,
              std::stoi(std::string(group.writeCommand)));
  }
}

TEST(TableGroups, OnlyTextGroupsHaveWidthsAndTheRuler) {
  for (const auto& group : TableGroups()) {
    SCOPED_TRACE(group.number);
    // A group has the ruler exactly when its textWidth is nonzero, and its narrow width never
    // exceeds its full one.
    EXPECT_EQ(group.ruler, group.textWidth != 0);
    EXPECT_LE(group.narrowTextWidth, group.textWidth);
    EXPECT_EQ(IsPlainValueGroup(group.number), group.plainValue);
  }
}

TEST(RegisterModels, KnownModelsOnly) {
  for (const int model : {4, 6, 7, 249, 250, 252}) {
    ASSERT_NE(FindRegisterModel(model), nullptr) << model;
    EXPECT_EQ(FindRegisterModel(model)->model, model);
  }
  // Numbers next to known models, such as 5, 248, 251 and 253, must return nullptr.
  for (const int model : {0, 5, 248, 251, 253}) EXPECT_EQ(FindRegisterModel(model), nullptr);
  EXPECT_TRUE(FindRegisterModel(6)->narrowTexts);
  EXPECT_EQ(FindRegisterModel(6)->cut, CutChoices::Unsupported);
}

}  // namespace
}  // namespace lmk
