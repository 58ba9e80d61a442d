#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "cp1251.h"
#include "modal_box.h"
#include "qt_config_window.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

constexpr int kGoodsListIndex = 9;     // "10.БД товаров"
constexpr int kJournalListIndex = 10;  // "11.Электронный журнал"
constexpr int kReportListIndex = 13;   // "14.Дополнительные операции"
constexpr int kCopyListIndex = 14;     // "15.Копия настроек"
constexpr int kCompareEntry = 1;       // "2.Сравнить с файлом"

// A settings copy of one tax rate: comparing it reads the four rates only.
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

  // A comparison with a settings copy, which leaves its counters up.
  void CompareACopy() {
    const auto copy = program.folder() / "config" / "rates.cfg";
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << kTaxRatesCopy;
    Choose(kCopyListIndex, kCompareEntry);
    Run(copy, 2);  // no passwords in the file; the outcome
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
  CompareACopy();
  ASSERT_TRUE(program.Find("Label8")->isVisible());

  Choose(GetParam().group, GetParam().entry);

  EXPECT_TRUE(program.Find("Edit1")->isVisible());
  EXPECT_FALSE(program.Find("Label8")->isVisible());
  EXPECT_FALSE(program.Find("Label9")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CountersAfterCopyTest,
    testing::Values(ValueEntry{"GoodsRange", kGoodsListIndex, 1},   // "2.Загрузить БД частично"
                    ValueEntry{"GoodsCode", kGoodsListIndex, 3},    // "4.Запись по коду"
                    ValueEntry{"JournalRange", kJournalListIndex, 1}),
    [](const testing::TestParamInfo<ValueEntry>& c) { return c.param.name; });

// The summary report shows the range it found in the value field, at its question; the
// counters of a settings copy do not stand over it.
TEST_F(FileWorkWindowTest, TheSummaryRangeIsNotDrawnUnderACopysCounters) {
  const auto journals = program.folder() / "el_gurnal";
  std::filesystem::create_directories(journals);
  std::ofstream(journals / "00120045.rep") << "#\r\n";  // the simulator's last closed shift
  CompareACopy();
  ASSERT_TRUE(program.Find("Label8")->isVisible());
  Choose(kReportListIndex, 1);  // "2.Сформир.общий отчет в формате Стелла"
  bool rangeShown = false;
  bool countersShown = true;
  ModalBoxAnswerer question(QMessageBox::No);
  question.whileOpen = [&] {
    rangeShown = program.Find("Edit1")->isVisible();
    countersShown = program.Find("Label8")->isVisible() || program.Find("Label9")->isVisible();
    program.dialogs().AnswerNext();  // the outcome
  };

  QTest::mouseClick(program.Find<QPushButton>("BitBtn5"), Qt::LeftButton);

  ASSERT_EQ(question.text, QString("Выполнить преобразование?"));
  EXPECT_TRUE(rangeShown);
  EXPECT_FALSE(countersShown);
}

// A copy of the first cashier's name only.
std::string CashierCopy(const std::string& name) {
  return "Модель ФР = 250\r\nДата = 1\r\n[1.Реквизиты операторов]\r\n1.Кассир 1 = \"" + name +
         "\"\r\n";
}

// The comparison window left open by an earlier comparison does not go on listing its
// differences beside a later comparison's "no differences".
TEST_F(FileWorkWindowTest, ALaterComparisonWithdrawsTheEarlierDifferences) {
  const auto folder = program.folder() / "config";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "other.cfg", std::ios::binary) << CashierCopy("Иванов");
  std::ofstream(folder / "same.cfg", std::ios::binary) << CashierCopy("Кассир 1");
  Choose(kCopyListIndex, kCompareEntry);
  Run(folder / "other.cfg", 2);  // no passwords in the file; the outcome
  const auto* window = program.window().findChild<ui::QtConfigWindow*>("ConfigDifferences");
  ASSERT_TRUE(window->isVisible());
  ASSERT_EQ(window->table()->rowCount(), 1);

  Run(folder / "same.cfg", 2);

  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Настройки ЛМК совпадают с файлом"));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->table()->rowCount(), 0);
}

struct NamedFile {
  std::string name;
  int group;
  int entry;
  std::string file;      // in a folder whose name has a letter outside Windows-1251
  std::string content;
  int boxes;

  friend void PrintTo(const NamedFile& c, std::ostream* os) { *os << c.name; }
};

class ForeignFolderTest : public FileWorkWindowTest,
                          public testing::WithParamInterface<NamedFile> {};

// A message names its file with the Cyrillic letters readable and only the letter the code
// page lacks replaced, not the whole name as UTF-8 bytes read as Windows-1251.
TEST_P(ForeignFolderTest, MessageNamesTheFileReadably) {
  const NamedFile& c = GetParam();
  const auto folder = program.folder() / "Копии café";
  std::filesystem::create_directories(folder);
  if (!c.content.empty()) std::ofstream(folder / c.file, std::ios::binary) << c.content;
  Choose(c.group, c.entry);

  Run(folder / c.file, c.boxes);

  const std::string shown = cp1251("Копии caf?/").str() + c.file;
  bool named = false;
  for (const std::string& message : program.dialogs().shown()) {
    named = named || message.find(shown) != std::string::npos;
  }
  EXPECT_TRUE(named) << "no message names " << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFolderTest,
    testing::Values(
        NamedFile{"SettingsCopy", kCopyListIndex, kCompareEntry, "missing.cfg", "", 1},
        NamedFile{"JournalConversion", kReportListIndex, 0, "00120045.lmk", "garbage\r\nmore\r\n", 2},
        NamedFile{"GoodsLoad", kGoodsListIndex, 0, "missing.tov", "", 2}),
    [](const testing::TestParamInfo<NamedFile>& c) { return c.param.name; });

}  // namespace
}  // namespace lmk::test
