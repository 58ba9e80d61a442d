/*
 * Drives a whole-journal unload end to end. A separate simulator process is seeded with 1999
 * generated records and serves the pseudo-terminal that TermiosLine opens in the temporary folder.
 * The window's handlers run against it with a steady pump and a pinned header clock. The written
 * file must hold the five header lines, then every generated record cut the way LineOf cuts it,
 * then the end line.
 */
#include <gtest/gtest.h>

#include "journal_fixture.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

// The core against the simulator process over a pseudo-terminal, in real time.
TEST(JournalEndToEndTest, AWholeJournalOf2000RecordsArrivesAsTheTerminalHoldsIt) {
  TempDir folder;
  // The unload fails with a cannot-create message when this folder is missing, so it is made
  // before the click.
  std::filesystem::create_directory(folder.path() / "el_gurnal");
  SimulatorProcess simulator(folder.path(), 1,
                             {"--journal-seed", "5", "--journal-records", "1999", "--terminal",
                              "0031", "--shift", "0007"});
  TermiosLine line(folder.path());
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  FixedJournalClock clock{{1, 2, 2009, 10, 11, 12}};
  UnusedEditor editor;
  UnusedDifferences differences;
  ProgramCatalogue operations(editor, clock, differences);
  service.state.TableGroup = 11;
  service.state.EntryIndex = JournalEntryIndex(kUnloadWholeJournal);

  BitBtn5Click(service, operations);

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kDone});
  std::vector<std::string> expected{
      cp1251("Электронный журнал на Арнис ЛМК"), cp1251("Терминал      : 0031"),
      cp1251("Закрытие смены: 0007"), cp1251("Дата выгрузки : 01.02.09"),
      cp1251("Время выгрузки: 10:11:12")};
  // The simulator generates its records from the same seed and count, so regenerating them here
  // gives the exact lines the file must hold.
  for (const auto& record : sim::GenerateJournalRecords(5, 1999)) expected.push_back(LineOf(record));
  // There are 1999 records, so the end record is number 2000, and the file closes with that number
  // alone in six digits.
  expected.push_back("002000");
  // The name is terminal 0031 followed by shift 0007, as the simulator was started with, plus
  // .lmk.
  const auto text = ReadBytes(folder.path() / "el_gurnal" / "00310007.lmk");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(SplitCrLf(*text), expected);
}

}  // namespace
}  // namespace lmk::test
