/*
 * Runs the whole program against a simulated terminal process that shares one temporary folder
 * with it. Each test starts the simulator, then builds a Program, whose constructor builds the
 * main window, types "1234" into Edit1 and clicks BitBtn2 before any test step runs. A step picks
 * a group with typ_zagChange and an entry with ts_nom_kkmChange, then presses BitBtn5. A file that
 * the step asks for must be queued with ChooseNextFile before that press. Each test then checks
 * the dialog messages and the bytes of the files left in the folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cp1251.h"
#include "file_bytes.h"
#include "handlers.h"
#include "program_catalogue.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "table_handlers.h"
#include "temp_dir.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

constexpr int kGoodsGroupIndex = 9;     // "10.БД товаров"
constexpr int kJournalGroupIndex = 10;  // "11.Электронный журнал"
constexpr int kFileGroupIndex = 13;     // "14.Дополнительные операции"

// The editor is never opened by loads and unloads.
class ClosedEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(GoodsRecord&, EditorMode) override { return kOutcomeCancel; }
};

class NoDifferenceView : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>&) override {}
};

struct Program {
  // Members are built in declaration order, so line, pump and dialogs exist before service takes
  // them, and editor, clock and differences exist before operations does.
  explicit Program(const std::filesystem::path& folder)
      : line(folder), service(line, pump, dialogs), operations(editor, clock, differences) {
    BuildMainWindow(service, {folder, folder / "no_probe_folder"});
    FormCreate(service);
    Edit1Change(service, "1234");
    BitBtn2Click(service);
  }

  TermiosLine line;
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service;
  ClosedEditor editor;
  NoDifferenceView differences;
  FixedJournalClock clock{{.day = 16, .month = 12, .year = 2026, .hour = 9, .minute = 5}};
  ProgramCatalogue operations;
};

// A journal unloaded from the terminal converts and joins into a summary without edits.
TEST(ProgramEndToEndTest, UnloadedJournalConvertsAndJoinsIntoASummary) {
  TempDir folder;
  std::filesystem::create_directory(folder.path() / "el_gurnal");
  // The simulator is started before Program because the Program constructor already works the line
  // with its BitBtn2 click.
  SimulatorProcess simulator(folder.path());
  Program program(folder.path());
  auto& service = program.service;
  auto& dialogs = program.dialogs;
  auto& operations = program.operations;

  // Unloading the journal writes 00120045.lmk into el_gurnal, which must exist beforehand; the
  // assertion stops the test if the file is missing.
  typ_zagChange(service, operations, kJournalGroupIndex);
  ts_nom_kkmChange(service, operations, 0);
  BitBtn5Click(service, operations);

  const auto journal = folder.path() / "el_gurnal" / "00120045.lmk";
  ASSERT_TRUE(std::filesystem::exists(journal));
  typ_zagChange(service, operations, kFileGroupIndex);
  ts_nom_kkmChange(service, operations, 0);
  // Entry 0 of the file group takes the queued journal and leaves 00120045.rep beside it; entry 1
  // then leaves the summary 0012_lmk.rep in the same folder.
  dialogs.ChooseNextFile(journal);
  BitBtn5Click(service, operations);
  ts_nom_kkmChange(service, operations, 1);
  BitBtn5Click(service, operations);

  const std::string done = cp1251("Успешно выполнено");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{done, done, done, done}));
  const std::string report = FileBytes(folder.path() / "el_gurnal" / "00120045.rep");
  const std::string summary = FileBytes(folder.path() / "el_gurnal" / "0012_lmk.rep");
  // A report with "Bad" in it would mean the conversion stopped short; the summary must hold more
  // than half the report's bytes.
  EXPECT_EQ(report.find("Bad"), std::string::npos);
  EXPECT_GT(summary.size(), report.size() / 2);
  EXPECT_NE(summary.find(";61;"), std::string::npos);
}

// Goods loaded from a file come back unchanged through the unload.
TEST(ProgramEndToEndTest, LoadedGoodsUnloadUnchanged) {
  TempDir folder;
  const auto goods = folder.path() / "bd_tovar";
  std::filesystem::create_directory(goods);
  std::string tov;
  for (const char* code : {"00000011", "00000012", "00000013"}) {
    tov += std::string("7") + "0000000000010" + code + std::string(40, 'X') + "0000012345" + "01" + "1000" +
           "\r\n";
  }
  // Binary mode keeps each "\r\n" exactly as written, so the byte comparison at the end can hold.
  std::ofstream(goods / "in.tov", std::ios::binary) << tov;
  SimulatorProcess simulator(folder.path());
  Program program(folder.path());
  auto& service = program.service;
  auto& dialogs = program.dialogs;
  auto& operations = program.operations;

  typ_zagChange(service, operations, kGoodsGroupIndex);
  ts_nom_kkmChange(service, operations, 0);
  dialogs.ChooseNextFile(goods / "in.tov");
  BitBtn5Click(service, operations);
  // Entry 5 is run with Edit1 set to "1-3", covering the three records just loaded, and writes
  // them to the next chosen file.
  ts_nom_kkmChange(service, operations, 5);
  Edit1Change(service, "1-3");
  dialogs.ChooseNextFile(goods / "out.tov");
  BitBtn5Click(service, operations);

  const std::string done = cp1251("Успешно выполнено");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{done, done, done}));
  EXPECT_EQ(FileBytes(goods / "out.tov"), tov);
}

}  // namespace
}  // namespace lmk::test
