/*
 * Drives the program's handlers as the engineer would, against a simulator process over a
 * pseudo-terminal. The sequence is: connect with the password, choose the operator-name entry,
 * write a name, empty the editor and read the name back. Each of the three actions must end in
 * exactly one success message, and the read must put the written name back into Edit1.
 */
#include <gtest/gtest.h>

#include "cp1251.h"
#include "handlers.h"
#include "scripted_dialogs.h"
#include "simulator_process.h"
#include "steady_pump.h"
#include "table_handlers.h"
#include "temp_dir.h"
#include "test_catalogue.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

class NoBarcodeWindow : public BarcodeWindow {
 public:
  // Sets BarcodeDone to 2 without showing any window, so the test needs no barcode form.
  void Run(Service& service) override { service.state.BarcodeDone = 2; }
};

// The program's core against the simulator process over a pseudo-terminal.
TEST(EntryRoundTripTest, OperatorNameWrittenIsReadBack) {
  TempDir folder;
  SimulatorProcess simulator(folder.path());
  TermiosLine line(folder.path());
  SteadyPump pump;
  ScriptedDialogs dialogs;
  Service service(line, pump, dialogs);
  NoBarcodeWindow barcodeWindow;
  TestCatalogue catalogue;
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);

  Edit1Change(service, "1234");
  BitBtn2Click(service);
  typ_zagChange(service, catalogue, 0);
  ts_nom_kkmChange(service, catalogue, 2);
  Edit1Change(service, cp1251("Петрова А.И."));
  BitBtn4Click(service);
  // Emptied so that the caption checked below can only have come from the read.
  Edit1Change(service, "");
  BitBtn3Click(service, barcodeWindow);

  const std::string done = cp1251("Успешно выполнено");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{done, done, done}));
  EXPECT_EQ(service.form.Edit1.caption, cp1251("Петрова А.И."));
  EXPECT_TRUE(service.form.BitBtn3.visible && service.form.BitBtn4.visible);
}

}  // namespace
}  // namespace lmk::test
