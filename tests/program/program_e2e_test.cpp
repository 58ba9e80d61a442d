#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cp1251.h"
#include "handlers.h"
#include "program_operations.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "table_handlers.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

constexpr int kJournalGroupIndex = 10;  // "11.Электронный журнал"
constexpr int kFileGroupIndex = 13;     // "14.Дополнительные операции"

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A journal unloaded from the terminal converts and joins into a summary without edits.
TEST(ProgramEndToEndTest, UnloadedJournalConvertsAndJoinsIntoASummary) {
  TempDir folder;
  std::filesystem::create_directory(folder.path() / "el_gurnal");
  SimulatorProcess simulator(folder.path());
  TermiosLine line(folder.path());
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  FixedJournalClock clock({.day = 16, .month = 12, .year = 2026, .hour = 9, .minute = 5});
  ProgramOperations operations(clock);
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);

  Edit1Change(service, "1234");
  BitBtn2Click(service);
  typ_zagChange(service, kJournalGroupIndex);
  ts_nom_kkmChange(service, 0);
  BitBtn5Click(service, operations);

  const auto journal = folder.path() / "el_gurnal" / "00120045.lmk";
  ASSERT_TRUE(std::filesystem::exists(journal));
  typ_zagChange(service, kFileGroupIndex);
  ts_nom_kkmChange(service, 0);
  dialogs.ChooseNextFile(journal);
  BitBtn5Click(service, operations);
  ts_nom_kkmChange(service, 1);
  BitBtn5Click(service, operations);

  const std::string done = cp1251("Успешно выполнено");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{done, done, done, done}));
  const std::string report = ReadAll(folder.path() / "el_gurnal" / "00120045.rep");
  const std::string summary = ReadAll(folder.path() / "el_gurnal" / "0012_lmk.rep");
  EXPECT_EQ(report.find("Bad"), std::string::npos);
  EXPECT_GT(summary.size(), report.size() / 2);
  EXPECT_NE(summary.find(";61;"), std::string::npos);
}

}  // namespace
}  // namespace lmk::test
