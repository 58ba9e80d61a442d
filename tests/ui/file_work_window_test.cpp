#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "cp1251.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

constexpr int kGoodsGroup = 9;    // "10.БД товаров"
constexpr int kJournalGroup = 10;  // "11.Электронный журнал"
constexpr int kCopyGroup = 14;     // "15.Копия настроек"
constexpr int kCompare = 1;        // "2.Сравнить с файлом"

// A settings copy of the four tax rates only: comparing it reads a few entries.
const std::string kTaxRatesCopy =
    "Модель ФР = 250\r\nДата = 1\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"20.00\"\r\n";

// File work started from the main window, against the simulator.
class FileWorkWindowTest : public testing::Test {
 protected:
  FileWorkWindowTest() { program.Connect(kPassword); }

  void Choose(int group, int entry) {
    program.Find<QComboBox>("typ_zag")->setCurrentIndex(group);
    program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(entry);
  }

  // "Выполнить" with `file` chosen in the file dialog and up to `boxes` boxes answered.
  void Run(const std::filesystem::path& file, int boxes) {
    program.dialogs().AnswerNextFile(file);
    for (int i = 0; i < boxes; ++i) program.dialogs().AnswerNext();
    QTest::mouseClick(program.Find<QPushButton>("BitBtn5"), Qt::LeftButton);
  }

  UiProgram program;
};

struct ValueEntry {
  std::string name;
  int group;
  int entry;

  friend void PrintTo(const ValueEntry& c, std::ostream* os) { *os << c.name; }
};

class CountersAfterCopyTest : public FileWorkWindowTest,
                              public testing::WithParamInterface<ValueEntry> {};

// The counters of a settings copy stay up while operation groups are chosen, but they stand
// where the value field is drawn: an entry that shows the field takes their place.
TEST_P(CountersAfterCopyTest, GiveWayToTheValueField) {
  const auto copy = program.folder() / "config" / "rates.cfg";
  std::filesystem::create_directories(copy.parent_path());
  std::ofstream(copy, std::ios::binary) << kTaxRatesCopy;
  Choose(kCopyGroup, kCompare);
  Run(copy, 2);  // no passwords in the file; the outcome
  ASSERT_TRUE(program.Find("Label8")->isVisible());

  Choose(GetParam().group, GetParam().entry);

  EXPECT_TRUE(program.Find("Edit1")->isVisible());
  EXPECT_FALSE(program.Find("Label8")->isVisible());
  EXPECT_FALSE(program.Find("Label9")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CountersAfterCopyTest,
    testing::Values(ValueEntry{"GoodsRange", kGoodsGroup, 1},   // "2.Загрузить БД частично"
                    ValueEntry{"GoodsCode", kGoodsGroup, 3},    // "4.Запись по коду"
                    ValueEntry{"JournalRange", kJournalGroup, 1}),
    [](const testing::TestParamInfo<ValueEntry>& c) { return c.param.name; });

}  // namespace
}  // namespace lmk::test
