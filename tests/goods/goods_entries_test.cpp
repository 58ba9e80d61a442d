/*
 * Checks that choosing each goods-operations list entry sets up the main window as its GoodsEntry
 * says. The list is filled from the test catalogue's captions for the goods group.
 * ts_nom_kkmChange is then called for each index, and the caption, Edit1, BitBtn5 and the find,
 * view and edit buttons are compared with that entry. GoodsEntryAt is also checked to agree with
 * the table and to reject indexes outside it.
 */
#include <gtest/gtest.h>

#include "test_catalogue.h"
#include "form_controls.h"
#include "goods_entries.h"
#include "no_line.h"
#include "scripted_dialogs.h"
#include "service.h"
#include "table_groups.h"
#include "table_handlers.h"
#include "virtual_clock.h"

namespace lmk {
namespace {

// The exported entries say what the window does when one is chosen: its caption in the list,
// whether Edit1 shows and what it then holds, and which action buttons show.
TEST(GoodsEntriesTest, DescribeWhatChoosingThemShowsInTheWindow) {
  VirtualClock clock;
  VirtualPump pump{clock};
  test::NoLine line;
  test::ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  service.state.TableGroup = kGoodsOperations;
  const test::TestCatalogue catalogue;
  FillList(service.form.ts_nom_kkm, catalogue.catalogue().Captions(kGoodsOperations, 0));
  // The list and the entry table must be the same length for the index loop to pair them.
  ASSERT_EQ(service.form.ts_nom_kkm.items.size(), GoodsEntries().size());
  for (int i = 0; i < static_cast<int>(GoodsEntries().size()); ++i) {
    const GoodsEntry& entry = GoodsEntries()[static_cast<std::size_t>(i)];
    // Edit1 is reset before each choice, so an expected preset can only have come from the change
    // handler.
    service.form.Edit1.caption = "typed before";
    ts_nom_kkmChange(service, catalogue, i);
    const auto& form = service.form;
    EXPECT_EQ(form.ts_nom_kkm.items[static_cast<std::size_t>(i)], entry.caption) << i;
    EXPECT_EQ(form.Edit1.visible, entry.takesArgument) << i;
    if (entry.takesArgument) {
      EXPECT_EQ(form.Edit1.caption, entry.preset) << i;
    }
    // Run entries show BitBtn5 and hide find, view and edit. Every other entry shows those three
    // and hides BitBtn5.
    const bool run = entry.buttons == GoodsButtons::kRun;
    EXPECT_EQ(form.BitBtn5.visible, run) << i;
    for (const ControlRef button : {kFindButton, kViewButton, kEditButton}) {
      EXPECT_EQ((form.*button).visible, !run) << i;
    }
    EXPECT_EQ(GoodsEntryAt(i)->operation, entry.operation);
  }
  // Indexes one before and one past the table both give an empty result.
  EXPECT_FALSE(GoodsEntryAt(-1));
  EXPECT_FALSE(GoodsEntryAt(static_cast<int>(GoodsEntries().size())));
}

}  // namespace
}  // namespace lmk
