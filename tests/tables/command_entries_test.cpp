/*
 * Checks IsCommandEntry against a table of group, register model and entry cases, and checks that
 * the keyboard list ends at its factory entry.
 */
#include <gtest/gtest.h>

#include "table_entries.h"
#include "register_settings.h"
#include "table_groups.h"

namespace lmk {
namespace {

// Here command is what IsCommandEntry must return for the case.
struct CommandCase {
  int group;
  int model;
  int entry;
  bool command;
};

// Print and factory entries are found from the lists themselves, whatever their length.
TEST(CommandEntries, FirstAndLastEntriesOfTheCommandGroups) {
  // Each command group is bracketed: its end entries are commands and their neighbours are not.
  // Terminal settings 0 and 63 are commands but 62 is not, register entries are bounded by
  // RegisterFactoryEntry, and the unknown group 99 has none.
  const CommandCase cases[] = {
      {kKeyboardLayout, 0, kKeyboardPrintEntry, true},
      {kKeyboardLayout, 0, 1, false},
      {kKeyboardLayout, 0, kKeyCount, false},
      {kKeyboardLayout, 0, kKeyboardFactoryEntry, true},
      {kTerminalSettings, 0, 0, true},
      {kTerminalSettings, 0, 62, false},
      {kTerminalSettings, 0, 63, true},
      {kRegisterSettings, 249, 0, true},
      {kRegisterSettings, 249, 1, false},
      {kRegisterSettings, 249, RegisterFactoryEntry(249) - 1, false},
      {kRegisterSettings, 249, RegisterFactoryEntry(249), true},
      {kRegisterSettings, 4, RegisterFactoryEntry(4), true},
      {kRegisterSettings, 0, 0, true},  // without a register only the factory entry
      {kOperatorNames, 0, 0, false},
      {kOperatorNames, 0, 29, false},
      {kGoodsOperations, 0, 0, false},
      {99, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " model " << c.model << " entry "
                                    << c.entry);
    EXPECT_EQ(IsCommandEntry(c.group, c.model, c.entry), c.command);
  }
  // A size of the factory index plus one puts the keyboard factory entry last in its list.
  EXPECT_EQ(KeyboardEntries().size(), static_cast<std::size_t>(kKeyboardFactoryEntry) + 1);
}

}  // namespace
}  // namespace lmk
