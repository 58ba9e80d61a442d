/*
 * Fixture and helpers for the window tests. ConsoleTest owns a temporary folder, a simulated
 * terminal reached over an in-process line driven by a virtual clock, scripted dialogs, and the
 * Service that holds the line, pump and dialogs. Start sets which ports are present, builds the
 * main window and runs its create handler. The helpers turn control visibility and raw file bytes
 * into values that one comparison can check.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "handlers.h"
#include "inprocess_line.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"
#include "terminal.h"
#include "virtual_clock.h"

namespace lmk::test {

// Names of the visible controls, so one comparison shows every control out of place.
inline std::set<std::string> VisibleControls(const MainForm& form) {
  // Pointers to members let one table name each Control field and read its visibility on any form.
  static const std::pair<const char*, Control MainForm::*> kControls[] = {
      {"Edit1", &MainForm::Edit1},       {"nastr", &MainForm::nastr},
      {"typ_zag", &MainForm::typ_zag},   {"ts_nom_kkm", &MainForm::ts_nom_kkm},
      {"com", &MainForm::com},           {"speed", &MainForm::speed},
      {"Label1", &MainForm::Label1},     {"Label2", &MainForm::Label2},
      {"Label4", &MainForm::Label4},     {"Label5", &MainForm::Label5},
      {"Label6", &MainForm::Label6},     {"Label7", &MainForm::Label7},
      {"Label8", &MainForm::Label8},     {"Label9", &MainForm::Label9},
      {"Label10", &MainForm::Label10},   {"BitBtn1", &MainForm::BitBtn1},
      {"BitBtn2", &MainForm::BitBtn2},   {"BitBtn3", &MainForm::BitBtn3},
      {"BitBtn4", &MainForm::BitBtn4},   {"BitBtn5", &MainForm::BitBtn5},
      {"BitBtn6", &MainForm::BitBtn6},   {"BitBtn7", &MainForm::BitBtn7},
      {"BitBtn8", &MainForm::BitBtn8},   {"BitBtn9", &MainForm::BitBtn9},
      {"BitBtn10", &MainForm::BitBtn10}};
  std::set<std::string> visible;
  for (const auto& [name, control] : kControls) {
    if ((form.*control).visible) visible.insert(name);
  }
  return visible;
}

// Shown in every state of the window.
inline std::set<std::string> WithAlwaysVisible(std::set<std::string> names) {
  // Added to the caller's set, so an expected value lists only the controls particular to its
  // state.
  names.insert({"com", "speed", "Label1", "Label2", "Label4"});
  return names;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is closed, and its bytes flushed, at the end of this statement, before
  // the caller reads the file. Binary mode keeps "\r\n" as written.
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives nullopt, which compares unequal to any string.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Test names from the `name` of a table's cases.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

// The program's core wired to an in-process terminal, started in a temporary folder.
class ConsoleTest : public ::testing::Test {
 protected:
  // The second folder named here does not exist, so the temporary folder stays the working folder.
  StartupOptions Options() const { return {folder.path(), folder.path() / "no_probe_folder"}; }

  void Start(std::set<int> ports = {1}) {
    // Ports are set before the window is built. A test may call Start again to simulate a restart
    // on the same service.
    line.SetPresentPorts(std::move(ports));
    BuildMainWindow(service, Options());
    FormCreate(service);
  }

  // Members are built in declaration order: the clock before the pump and line that take it, and
  // the service last, after the line, pump and dialogs it refers to.
  TempDir folder;
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  InProcessLine line{terminal, clock};
  ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
};

}  // namespace lmk::test
