/*
 * Checks that QtConfigWindow lists each difference as a row of entry, file value and terminal
 * value, decoding the Windows-1251 texts for display. It also checks that an empty list clears the
 * table.
 */
#include <gtest/gtest.h>

#include <QTableWidget>

#include "cp1251.h"
#include "qt_config_window.h"

namespace lmk::test {
namespace {

TEST(ConfigWindow, ShowsEntryFileAndTerminalValuesOfEachDifference) {
  ui::QtConfigWindow window;
  window.ShowDifferences(
      {{{1, 1, 1, 1, cp1251("2.Кассир 2")}, cp1251("Иванов"), cp1251("Кассир 2")},
       {{6, 0, 0, 1, cp1251("1.Ставка налога 1")}, "18.50", "20.00"}});
  EXPECT_TRUE(window.isVisible());
  const QTableWidget* table = window.table();
  ASSERT_EQ(table->rowCount(), 2);
  // The entry column puts a number and a colon before the entry's name.
  EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf8("1: 2.Кассир 2"));
  EXPECT_EQ(table->item(0, 1)->text(), QString::fromUtf8("Иванов"));
  EXPECT_EQ(table->item(0, 2)->text(), QString::fromUtf8("Кассир 2"));
  EXPECT_EQ(table->item(1, 1)->text(), QString("18.50"));
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QString::fromUtf8("В файле"));
  // An empty list leaves the table with zero rows.
  window.ShowDifferences({});
  EXPECT_EQ(table->rowCount(), 0);
}

}  // namespace
}  // namespace lmk::test
