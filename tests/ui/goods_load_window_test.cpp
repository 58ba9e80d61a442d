#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "cp1251.h"
#include "file_bytes.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

constexpr int kRecords = 300;
constexpr int kHalfWay = 150;
constexpr int kGoodsGroup = 9;  // "10.БД товаров"

const char* const kInputControls[] = {"Edit1",   "nastr",   "typ_zag", "ts_nom_kkm", "com",
                                      "speed",   "BitBtn1", "BitBtn2", "BitBtn3",    "BitBtn4",
                                      "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8",    "BitBtn9",
                                      "BitBtn10"};

std::string Record(int i) {
  const std::string n = std::to_string(i);
  std::string name = cp1251("Товар ") + n;
  name.resize(40, ' ');
  std::string price = std::to_string(i * 137);
  price.insert(0, 10 - price.size(), '0');
  const std::string code = std::string(8 - n.size(), '0') + n;
  return "7" + std::string(5, '0') + code + code + name + price + "03" + "1000" + "\r\n";
}

// Runs `act` once, from inside the load's waits, when the window shows record `number` of
// the load pass going out.
class AtRecord {
 public:
  AtRecord(UiProgram& program, int number, std::function<void()> act) : act_(std::move(act)) {
    const QString loading = QString("Загрузка данных из ");
    QObject::connect(&timer_, &QTimer::timeout, [this, &program, number, loading] {
      if (acted_ || !program.Find<QLabel>("Label8")->text().startsWith(loading)) return;
      const QString label = program.Find<QLabel>("Label9")->text();
      const QString prefix = QString("Запись номер ");
      if (!label.startsWith(prefix) || label.mid(prefix.size()).toInt() < number) return;
      acted_ = true;
      act_();
    });
    timer_.start(0);
  }
  bool acted() const { return acted_; }

 private:
  std::function<void()> act_;
  QTimer timer_;
  bool acted_ = false;
};

// A full load of a .tov file through the window, against the simulator process.
class GoodsLoadWindowTest : public testing::Test {
 protected:
  GoodsLoadWindowTest() {
    std::filesystem::create_directories(program.folder() / "bd_tovar");
    for (int i = 1; i <= kRecords; ++i) file += Record(i);
    std::ofstream(input, std::ios::binary) << file;
    program.Connect(kPassword);
    program.Find<QComboBox>("typ_zag")->setCurrentIndex(kGoodsGroup);
    program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(0);  // "1.Загрузить БД товаров полностью"
  }

  // Presses "Выполнить" with the file chosen and the question answered; the outcome box is
  // recorded, not shown.
  void Load() {
    program.dialogs().AnswerNextFile(input);
    program.dialogs().AnswerNext();  // "Продолжить?"
    program.dialogs().AnswerNext();
    QTest::mouseClick(program.Find<QPushButton>("BitBtn5"), Qt::LeftButton);
  }

  // Load records that reached the line, the end-of-load record among them.
  int LoadFrames() const {
    return static_cast<int>(std::count_if(program.writes().begin(), program.writes().end(),
                                          [](const std::string& frame) {
                                            return frame.size() > 3 && frame[0] == '\x02' &&
                                                   frame.substr(2, 2) == "25";
                                          }));
  }

  // What the simulator holds once it has ended.
  std::string Loaded() {
    program.StopSimulator();
    return FileBytes(dump);
  }

  // Names of the controls that take input as drawn: shown and enabled.
  std::vector<std::string> Offered() const {
    std::vector<std::string> offered;
    for (const char* name : kInputControls) {
      const QWidget* widget = program.Find(name);
      if (widget->isVisible() && widget->isEnabled()) offered.emplace_back(name);
    }
    return offered;
  }

  TempDir dumpFolder;
  std::filesystem::path dump = dumpFolder.path() / "goods.tov";
  UiProgram program{Peer::Simulator, {}, {"--latency", "0", "--goods-dump", dump.string()}};
  std::filesystem::path input = program.folder() / "bd_tovar" / "goods.tov";
  std::string file;
};

TEST_F(GoodsLoadWindowTest, AbortHalfWayStopsTheLoadAndGivesTheWindowBack) {
  std::vector<std::string> offeredDuringLoad;
  AtRecord press(program, kHalfWay, [&] {
    offeredDuringLoad = Offered();
    QTest::mouseClick(program.Find<QPushButton>("BitBtn6"), Qt::LeftButton);
  });

  const auto offeredBefore = Offered();

  Load();

  ASSERT_TRUE(press.acted());
  EXPECT_EQ(offeredDuringLoad, std::vector<std::string>{"BitBtn6"});
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Операция прервана"));
  EXPECT_EQ(Offered(), offeredBefore);
  EXPECT_TRUE(std::find(offeredBefore.begin(), offeredBefore.end(), "BitBtn5") != offeredBefore.end());
  const std::string loaded = Loaded();
  EXPECT_GE(loaded.size(), kHalfWay * Record(1).size());
  EXPECT_LT(loaded.size(), file.size());
  EXPECT_EQ(loaded, file.substr(0, loaded.size()));
}

// Whatever reaches the other controls during the load, through a person's mouse or
// programmatically (an accessibility tool, a queued event), starts nothing and changes
// nothing: the load goes on to its end.
TEST_F(GoodsLoadWindowTest, InputToOtherControlsDuringTheLoadIsRefused) {
  std::vector<std::string> offeredDuringLoad;
  AtRecord press(program, kHalfWay, [&] {
    offeredDuringLoad = Offered();
    program.Find<QComboBox>("ts_nom_kkm")->setCurrentIndex(6);  // "7.Очистить БД товаров"
    program.Find<QComboBox>("typ_zag")->setCurrentIndex(0);
    program.Find<QComboBox>("speed")->setCurrentIndex(0);
    program.Find<QComboBox>("com")->setCurrentIndex(1);
    program.Find<QLineEdit>("Edit1")->setText("1-5");
    for (const char* name : {"BitBtn5", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}) {
      auto* button = program.Find<QPushButton>(name);
      QTest::mouseClick(button, Qt::LeftButton);
      emit button->clicked();
    }
  });

  const auto offeredBefore = Offered();

  Load();

  ASSERT_TRUE(press.acted());
  EXPECT_EQ(offeredDuringLoad, std::vector<std::string>{"BitBtn6"});
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));
  EXPECT_EQ(Offered(), offeredBefore);
  EXPECT_EQ(program.service().state.TableGroup, 10);
  EXPECT_EQ(program.service().state.EntryIndex, 0);
  EXPECT_EQ(program.service().state.BaudRate, 9600);
  EXPECT_EQ(program.Find<QComboBox>("ts_nom_kkm")->currentIndex(), 0);
  EXPECT_EQ(program.Find<QComboBox>("speed")->currentText(), QString("9600"));
  EXPECT_EQ(LoadFrames(), kRecords + 1);
  EXPECT_EQ(Loaded(), file);
}

}  // namespace
}  // namespace lmk::test
