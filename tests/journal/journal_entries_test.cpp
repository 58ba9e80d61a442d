// Group 11's and 12's entries as data against the window that lists and chooses them from
// the program's catalogue.
#include <gtest/gtest.h>

#include "dump_entries.h"
#include "test_catalogue.h"
#include "journal_entries.h"
#include "journal_fixture.h"
#include "table_handlers.h"

namespace lmk::test {
namespace {

// typ_zag items are counted from zero, so group 11 sits at index 10 and group 12 at index 11.
constexpr int kJournalGroupIndex = 10;  // "11.Электронный журнал" in typ_zag
constexpr int kDumpGroupIndex = 11;     // "12.Выгрузка дампа ПЗУ встроенного"

// Buttons match only when all four flags agree; the struct is compared field by field.
bool SameButtons(const GroupButtons& a, const GroupButtons& b) {
  return a.read == b.read && a.write == b.write && a.run == b.run && a.start == b.start;
}

TEST_F(JournalTest, EntriesAreThoseTheWindowListsAndChooses) {
  const auto& entries = JournalEntries();
  ASSERT_EQ(entries.size(), operations.catalogue().Captions(kJournalOperations, 0).size());
  // Choosing the group fills ts_nom_kkm. Each entry is then chosen in turn, so Edit1's visibility
  // and text and the group's buttons are read as that entry leaves them.
  typ_zagChange(service, operations, kJournalGroupIndex);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    const int index = static_cast<int>(i);
    EXPECT_EQ(entry.caption, service.form.ts_nom_kkm.items[i]) << i;
    ts_nom_kkmChange(service, operations, index);
    EXPECT_EQ(entry.takesValue, service.form.Edit1.visible) << i;
    EXPECT_EQ(entry.preset, service.form.Edit1.caption) << i;
    EXPECT_TRUE(SameButtons(entry.buttons, FindTableGroup(kJournalOperations)->buttons)) << i;
    // Position and operation must map both ways, which keeps the list order and JournalEntryIndex
    // in step.
    EXPECT_EQ(JournalOperationAt(index), entry.operation) << i;
    EXPECT_EQ(JournalEntryIndex(entry.operation), index) << i;
  }
  EXPECT_EQ(entries[1].preset, "1-15000");
  // Indices outside 0..size-1, on either side, give no operation rather than a neighbour's.
  EXPECT_FALSE(JournalOperationAt(static_cast<int>(entries.size())).has_value());
  EXPECT_FALSE(JournalOperationAt(-1).has_value());
}

TEST_F(JournalTest, TheDumpEntryIsTheOneTheWindowLists) {
  typ_zagChange(service, operations, kDumpGroupIndex);
  const auto& entries = DumpEntries();
  ASSERT_EQ(entries.size(), 1u);
  // Group 12 lists exactly one caption, that of its only entry.
  EXPECT_EQ(service.form.ts_nom_kkm.items, std::vector<std::string>{entries[0].caption});
  EXPECT_EQ(entries[0].caption, cp1251("Считывание"));
  EXPECT_FALSE(entries[0].takesValue || service.form.Edit1.visible);
  EXPECT_TRUE(SameButtons(entries[0].buttons, FindTableGroup(kRomDump)->buttons));
  EXPECT_TRUE(service.form.BitBtn10.visible);
}

}  // namespace
}  // namespace lmk::test
