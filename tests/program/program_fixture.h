#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "control_events.h"
#include "program_catalogue.h"

namespace lmk::test {

// The in-process line that can be made to throw on the next write, as a library call deep
// in an exchange can.
class ArmedLine : public InProcessLine {
 public:
  using InProcessLine::InProcessLine;
  bool Write(std::span<const std::uint8_t> bytes) override {
    if (throwOnWrite) throw std::runtime_error("the line is gone");
    return InProcessLine::Write(bytes);
  }
  bool throwOnWrite = false;
};

// A goods file of `records` live records, codes 1 upwards.
inline std::string GoodsFile(int records) {
  std::string file;
  for (int i = 1; i <= records; ++i) {
    std::string code = std::to_string(i);
    code.insert(0, 8 - code.size(), '0');
    file += "7" + std::string(5, '0') + code + code + std::string(40, 'N') + "0000001250" + "03" +
            "1000\r\n";
  }
  return file;
}

// Saves a new record at its first opening, as a user typing it would.
class SavingEditor : public RecordEditor {
 public:
  EditorOutcome RunRecordEditor(lmk::GoodsRecord& record, EditorMode) override {
    ++openings;
    record = {"7", "4600000000017", "00000123", std::string(40, 'M'), "0000008990", "03", "1200"};
    return kOutcomeSave;
  }
  int openings = 0;
};

class NoDifferences : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>&) override {}
};

class NoBarcodeWindow : public BarcodeWindow {
 public:
  void Run(Service&) override {}
};

// The program's core with its real operations and handler table on the in-process terminal,
// connected, a group and an entry chosen through the table as the window chooses them.
class ConnectedProgram {
 public:
  explicit ConnectedProgram(std::set<int> ports = {1, 2}) {
    line.SetPresentPorts(std::move(ports));
    BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
    FormCreate(service);
    events.Edit(service, "1234");
    events.Click(service, "BitBtn2");
    dialogs.Clear();
  }

  void Choose(int groupIndex, int entryIndex) {
    events.Choose(service, "typ_zag", groupIndex);
    events.Choose(service, "ts_nom_kkm", entryIndex);
  }

  TempDir folder;
  sim::Terminal terminal;
  VirtualClock clock;
  VirtualPump pump{clock};
  ArmedLine line{terminal, clock};
  ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
  SavingEditor editor;
  NoDifferences differences;
  FixedJournalClock journalClock{{.day = 16, .month = 12, .year = 2026, .hour = 9, .minute = 5}};
  ProgramCatalogue operations{editor, journalClock, differences};
  NoBarcodeWindow barcodeWindow;
  ControlEvents events = ProgramEvents(operations, barcodeWindow);
};

}  // namespace lmk::test
