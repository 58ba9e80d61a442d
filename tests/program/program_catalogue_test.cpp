// The catalogue the program hands the window: a group for every line of typ_zag, in its
// order, and every entry of a group that runs something has an operation to run.
#include <gtest/gtest.h>

#include "table_groups.h"
#include "test_catalogue.h"

namespace lmk::test {
namespace {

TEST(ProgramCatalogueTest, HasEveryGroupOfTheListWithAnOperationForEveryEntryItRuns) {
  const TestCatalogue program;
  const Catalogue& catalogue = program;
  ASSERT_EQ(catalogue.Groups().size(), TableGroups().size());
  for (std::size_t i = 0; i < TableGroups().size(); ++i) {
    const TableGroupRow& row = TableGroups()[i];
    const CatalogueGroup& group = catalogue.Groups()[i];
    SCOPED_TRACE(testing::Message() << "group " << row.number);
    EXPECT_EQ(group.number, row.number);
    const bool runs = row.buttons.run || row.buttons.start;
    EXPECT_EQ(group.runs != GroupRuns::kNothing, runs);
    EXPECT_FALSE(catalogue.Captions(row.number, 250).empty());
    if (!runs) continue;
    EXPECT_FALSE(group.entries.empty());
    for (const CatalogueEntry& entry : group.entries) {
      EXPECT_TRUE(entry.operation) << entry.caption;
      EXPECT_EQ(entry.buttons == EntryButtons::kStart, row.buttons.start) << entry.caption;
    }
  }
}

}  // namespace
}  // namespace lmk::test
