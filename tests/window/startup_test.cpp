/*
 * Tests of the main window's start and exit. Each test gives the fixture's simulated line a set of
 * present COM ports, may write arn.cfg into the working folder, starts the window, and checks the
 * form, the shared state and the line. Exit through BitBtn1Click writes the chosen port and rate
 * back to arn.cfg, and a second Start in the same test reads it again. Going by the cases, the
 * file's first byte is the character '0' plus the port number, and the second byte selects the
 * rate.
 */
#include "window_fixture.h"
#include "cp1251.h"

namespace lmk::test {
namespace {

// Shown once when no present port is found, and compared byte for byte with what the scripted
// dialogs recorded.
const std::string kNoPortMessage =
    cp1251("Не найдено ни одного свободного COM-порта.\rЗавершите работу программы");

TEST_F(ConsoleTest, StartsNotConnectedWithTheLaidOutWindow) {
  Start({2, 5, 16});
  const auto& form = service.form;
  EXPECT_EQ(form.caption, cp1251("Арнис ЛМК. 1.04. 27.04.09"));
  EXPECT_EQ(form.applicationTitle, cp1251("Арнис"));
  EXPECT_EQ(form.Label7.caption, cp1251(" \"Установить связь\""));
  EXPECT_EQ(form.Label1.caption, "   ");
  EXPECT_EQ(form.Label10.caption, "1    |    |10  |    |20  |    |30  |    |40");
  EXPECT_EQ(form.BitBtn3.caption, cp1251(" Считать из ЛМК"));
  EXPECT_EQ(form.Label4.caption, cp1251("  ФР не определен"));
  // Without a connection, only these controls and the always-visible ones may show.
  EXPECT_EQ(VisibleControls(form), WithAlwaysVisible({"Edit1", "Label6", "Label7", "BitBtn1",
                                                      "BitBtn2"}));

  EXPECT_EQ(form.com.items, (std::vector<std::string>{"Com 2", "Com 5", "Com 16"}));
  EXPECT_EQ(form.com.selected, 0);
  // There are nine rates in the speed box. With no settings file, 9600 is selected and the line is
  // set to it but not opened.
  EXPECT_EQ(form.speed.items.size(), 9u);
  EXPECT_EQ(form.speed.items[form.speed.selected], "9600");
  ASSERT_EQ(form.typ_zag.items.size(), 15u);
  EXPECT_EQ(form.typ_zag.items[13], cp1251("14.Дополнительные операции"));
  EXPECT_EQ(form.typ_zag.items[14], cp1251("15.Копия настроек"));
  ASSERT_EQ(form.ts_nom_kkm.items.size(), 30u);
  EXPECT_EQ(form.ts_nom_kkm.items[27], cp1251("28.Кассир 28"));
  EXPECT_EQ(form.ts_nom_kkm.items[29], cp1251("30.Сист.администратор"));

  const auto& state = service.state;
  EXPECT_EQ(state.WorkingFolder, folder.path());
  // PortTable is 1-based: ports 2, 5 and 16 sit at entries 1 to 3, with 0 at entry 0 and at entry
  // 4 after the last port, so PortPosition 1 means port 2.
  EXPECT_EQ(state.PortTable[0], 0);
  EXPECT_EQ(state.PortTable[1], 2);
  EXPECT_EQ(state.PortTable[3], 16);
  EXPECT_EQ(state.PortTable[4], 0);
  EXPECT_EQ(state.PortPosition, 1);
  EXPECT_EQ(state.BaudRate, 9600);
  EXPECT_EQ(line.lastBaud(), 9600);
  EXPECT_FALSE(line.IsOpen());
  EXPECT_TRUE(dialogs.messages().empty());
}

// One row of the settings table: the present ports, the arn.cfg bytes (no file when nullopt), and
// the expected 1-based position and rate.
struct RestoreCase {
  const char* name;
  std::set<int> ports;
  std::optional<std::string> file;
  int position;
  int baud;
};

// Makes gtest print the case's name instead of its fields.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreTest : public ConsoleTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, SelectsThePortAndRateOfTheSettingsFile) {
  const auto& c = GetParam();
  if (c.file) WriteBytes(folder.path() / "arn.cfg", *c.file);
  Start(c.ports);
  EXPECT_EQ(service.state.PortPosition, c.position);
  // com.selected is 0-based while PortPosition is 1-based, so position 2 selects item 1.
  EXPECT_EQ(service.form.com.selected, c.position - 1);
  EXPECT_EQ(service.state.BaudRate, c.baud);
  EXPECT_EQ(service.form.speed.items.at(service.form.speed.selected), std::to_string(c.baud));
}

// In "37" with ports {1,3}, port 3 is the second item. In ":8" with ports {4,10}, ':' follows '9'
// and means port 10. "52" names the absent port 5, so position 1 stays but the rate still changes.
// "00" and a lone byte leave the first port. "39" gives the same 9600 as no file, and bytes after
// the second are ignored.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, RestoreTest,
    ::testing::Values(RestoreCase{"SavedPortFound", {1, 3}, "37", 2, 115200},
                      RestoreCase{"PortAboveNine", {4, 10}, ":8", 2, 230400},
                      RestoreCase{"SavedPortMissing", {1, 2}, "52", 1, 4800},
                      RestoreCase{"PortZero", {2, 3}, "00", 1, 1200},
                      RestoreCase{"OneByte", {2, 3}, "3", 1, 9600},
                      RestoreCase{"BaudCodeNine", {2, 3}, "39", 1, 9600},
                      RestoreCase{"ExtraBytesIgnored", {2, 3}, "34\r\n", 2, 19200},
                      RestoreCase{"NoFile", {2, 3}, std::nullopt, 1, 9600}),
    CaseName<RestoreCase>);

TEST_F(ConsoleTest, ExitSavesPortAndRateAndTheNextStartRestoresThem) {
  Start({3, 12});
  // This selects item 1 (port 12) and speed item 0 (1200). Exit then writes '<', which is '0' plus
  // 12, followed by '0', the speed item index.
  comChange(service, 1);
  speedChange(service, 0);
  BitBtn1Click(service);
  EXPECT_TRUE(service.form.closed);
  EXPECT_EQ(ReadBytes(folder.path() / "arn.cfg"), std::string("\x3C" "0"));

  Start({3, 12});
  EXPECT_EQ(service.form.com.items.at(service.form.com.selected), "Com 12");
  EXPECT_EQ(service.state.BaudRate, 1200);
}

TEST_F(ConsoleTest, ExitWithAnUnknownRateWritesNothing) {
  Start({1});
  // 14400 is not among the speed box's rates, and exit then leaves arn.cfg unwritten.
  service.state.BaudRate = 14400;
  BitBtn1Click(service);
  EXPECT_TRUE(service.form.closed);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "arn.cfg"));
}

TEST_F(ConsoleTest, WithNoPortTheUserIsToldAndExitWritesNothing) {
  Start({});
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNoPortMessage});
  EXPECT_TRUE(service.form.com.items.empty());
  // Position 0 marks that no port was found, and exit then writes no file.
  EXPECT_EQ(service.state.PortPosition, 0);
  BitBtn1Click(service);
  EXPECT_TRUE(service.form.closed);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "arn.cfg"));
}

TEST_F(ConsoleTest, WithNoPortASettingsFileSelectsNothing) {
  WriteBytes(folder.path() / "arn.cfg", "17");
  Start({});
  EXPECT_EQ(service.state.PortPosition, 0);
  // The rate byte is still applied though there is no port to select.
  EXPECT_EQ(service.state.BaudRate, 115200);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNoPortMessage});
}

TEST_F(ConsoleTest, AWritableProbeFolderBecomesTheWorkingFolder) {
  TempDir probe;
  WriteBytes(folder.path() / "arn.cfg", "17");
  WriteBytes(probe.path() / "arn.cfg", "24");
  line.SetPresentPorts({1, 2});
  // Unlike Start, this passes an existing, writable second folder. It replaces the first as the
  // working folder, so its "24" (port 2, 19200) is read, and the probe file made to test writing
  // is not left behind.
  BuildMainWindow(service, {folder.path(), probe.path()});

  EXPECT_EQ(service.state.WorkingFolder, probe.path());
  EXPECT_FALSE(std::filesystem::exists(probe.path() / "test_file"));
  EXPECT_EQ(service.state.PortPosition, 2);
  EXPECT_EQ(service.state.BaudRate, 19200);

  speedChange(service, 8);
  BitBtn1Click(service);
  // Exit writes only to the working folder: port 2 and speed item 8. The first folder's file keeps
  // "17".
  EXPECT_EQ(ReadBytes(probe.path() / "arn.cfg"), "28");
  EXPECT_EQ(ReadBytes(folder.path() / "arn.cfg"), "17");
}

}  // namespace
}  // namespace lmk::test
